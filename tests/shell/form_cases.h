#pragma once
// A valid case for every form of the program's form table: what a user types so that Start
// computes a result in every mode. The tests over all forms (consistency, hostile input) start
// from it; a form joins by its line here.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/instrument_forms.h"
#include "windows/form_host.h"

namespace qvk {

struct FormCase {
  std::string_view resourceName;
  // Clicks before the typing (option type, style, model), then the texts of the fields in
  // order; the result field of the mode is left out as the user cannot type into it.
  std::function<void(BasicFormHost&)> setUp;
  std::vector<std::pair<int, std::string>> fields;

  void EnterValid(BasicFormHost& form) const {
    if (setUp) setUp(form);
    for (const auto& [id, text] : fields) {
      if (id != form.form->ResultFieldId()) form.Enter(id, text);
    }
  }
};

inline const std::vector<FormCase>& FormCases() {
  static const std::vector<FormCase> cases = {
      // A european call; an american put with a dividend on the binomial lattice; an american
      // call with the constant yield.
      {"QVK_AKTIEN_OPTION",
       [](BasicFormHost& form) { form.user->Click(153); },
       {{124, "500"}, {116, "550"}, {118, "10.11.1991"}, {120, "31.12.1992"}, {122, "10,505"},
        {114, "25,38"}, {107, "58,19"}}},
      {"QVK_AKTIEN_OPTION",
       [](BasicFormHost& form) { form.user->Click(157); },
       {{124, "500"}, {116, "550"}, {118, "10.11.1991"}, {120, "31.12.1992"}, {122, "10,505"},
        {114, "25,38"}, {107, "60"}, {164, "2,5"}, {136, "15.05.1992"}}},
      {"QVK_AKTIEN_OPTION",
       [](BasicFormHost& form) { form.user->Click(167); },
       {{124, "500"}, {116, "550"}, {118, "10.11.1991"}, {120, "31.12.1992"}, {122, "10,505"},
        {114, "25,38"}, {107, "58,19"}, {169, "3"}}},
  };
  return cases;
}

// The case of a form, or nullptr.
inline const FormCase* FindFormCase(std::string_view resourceName) {
  for (const FormCase& c : FormCases()) {
    if (c.resourceName == resourceName) return &c;
  }
  return nullptr;
}

}  // namespace qvk
