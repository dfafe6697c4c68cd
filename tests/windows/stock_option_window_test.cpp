#include "windows/stock_option_window.h"

#include <gtest/gtest.h>


#include "form_host.h"

namespace qvk {
namespace {

struct StockOptionForm : ::testing::Test {
  FormHost<StockOptionWindow> form;

  // The reference case, european.
  void EnterReferenceCase() {
    form.user->Click(153);
    form.Enter(124, "500");
    form.Enter(116, "550");
    form.Enter(118, "10.11.1991");
    form.Enter(120, "31.12.1992");
    form.Enter(122, "10.505");
    form.Enter(114, "25,38");
  }
};

TEST_F(StockOptionForm, ReferenceCaseValueAndSensitivities) {
  EnterReferenceCase();
  form.user->Click(kSensitivitiesCheckId);
  form.Start();
  EXPECT_TRUE(form.Messages().empty()) << form.Messages().front().text;
  EXPECT_EQ(form.Text(107), "58,19");
  const char* expected[] = {"0,5811", "0,0029", "46,4086", "208,7164", "240,0514", "4,9926"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(form.Text(210 + i), expected[i]) << 210 + i;
    EXPECT_TRUE(form[210 + i].IsVisible());
  }
}

}  // namespace
}  // namespace qvk
