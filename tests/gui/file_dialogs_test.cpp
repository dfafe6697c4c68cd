// The dialogs of the file commands with real widgets: the open dialog lists the titles, a
// double-click opens one, F1 shows the dialog's help; screenshots of the five dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "desktop_fixture.h"
#include "storage/data_file.h"

namespace qvk {
namespace {

class FileDialogsTest : public DesktopTest {
 protected:
  // Replaces any earlier file, because the stream opens without append. The records go out in the
  // order given, unsorted, and the file is closed on return.
  void WriteTitles(std::initializer_list<std::pair<const char*, double>> titles) {
    std::ofstream out(directory_ / "qvkdaten.qvk", std::ios::binary);
    for (const auto& [title, price] : titles) {
      InstrumentState state;
      // The price comes back in field 124: Zeta's 10.0 is read there as "10,00" after opening.
      state.reals[9] = price;
      const RecordBytes bytes = EncodeRecord(MakeRecord(title, state));
      // Records lie end to end, 218 bytes each, so the third title starts at byte 436.
      out.write(reinterpret_cast<const char*>(bytes.data()), 218);
    }
  }
  // Runs `inside` once the modal dialog that `open` shows is on the screen; false when none
  // came up.
  static bool WhileModal(const std::function<void()>& open,
                         const std::function<void(QWidget& box)>& inside) {
    bool ran = false;
    // Armed before open(), which blocks until the dialog has gone; the shot fires inside the
    // dialog's own event loop. For the same reason `inside` has to end the dialog, or open() never
    // returns.
    QTimer::singleShot(50, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
      // Set before `inside` runs, since a failed ASSERT in there leaves only that lambda; the
      // dialog still counts as shown.
      ran = true;
      inside(*box);
    });
    open();
    return ran;
  }
  // Compares the text with its mnemonic mark, so "&Umbenennen" matches and "Umbenennen" does not.
  // Without a match it records a failure and returns null.
  static QPushButton* ButtonOf(QWidget& box, const QString& text) {
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
      if (button->text() == text) return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }
  static QStringList ItemsOf(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
  }
};

TEST_F(FileDialogsTest, TheOpenDialogListsOpensOnDoubleClickAndShowsItsHelp) {
  WriteTitles({{"Zeta", 10.0}, {"BASF", 40.0}, {"alpha", 30.0}});
  Open();
  const bool shown = WhileModal([&] { frame_->MenuAction(105)->trigger(); }, [&](QWidget& box) {
    EXPECT_EQ(box.windowTitle(), "Öffnen");
    auto* list = box.findChild<QListWidget*>();
    auto* edit = box.findChild<QLineEdit*>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(edit, nullptr);
    // Sorted without regard to case: plain byte order would put "alpha" after "Zeta".
    EXPECT_EQ(ItemsOf(*list), (QStringList{"alpha", "BASF", "Zeta"}));
    EXPECT_EQ(edit->text(), "alpha");
    EXPECT_TRUE(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_FALSE(platform_.HelpRequests().empty());
    EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 910}));
    // Down in the edit field chooses the next title.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "BASF");

    // Row 2 is "Zeta", neither the title chosen at the start nor the one Down reached, so the
    // window title below proves that the double-click decided. The rectangle is in viewport
    // coordinates, hence the clicks on the viewport.
    const QRect item = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  QTest::qWait(20);  // the opened instrument's form is built by a posted command
  EXPECT_EQ(frame_->windowTitle(), "QVK: AKTIEN - Zeta");
  EXPECT_EQ(Edit(124)->text(), "10,00");
}

TEST_F(FileDialogsTest, SaveUnderATypedTitleAndEscapeCancels) {
  Open();
  FillOption();
  ASSERT_TRUE(WhileModal([&] { frame_->MenuAction(107)->trigger(); }, [&](QWidget& box) {
    auto* edit = box.findChild<QLineEdit*>();
    // The typed title replaces whatever the field holds instead of adding to it.
    edit->selectAll();
    Type(QStringLiteral("Siemens Put März"));
    QTest::keyClick(edit, Qt::Key_Return);  // the default button
  }));
  EXPECT_EQ(frame_->windowTitle(), "QVK: AKTIEN - Siemens Put März");
  ASSERT_TRUE(WhileModal([&] { frame_->MenuAction(109)->trigger(); }, [&](QWidget& box) {
    QTest::keyClick(box.findChild<QLineEdit*>(), Qt::Key_Escape);
  }));
  // Read from the file itself: one title shows that the save stored its record, umlaut included,
  // and that Escape in the delete dialog removed nothing.
  const TitleListing listing = ListTitles(directory_ / "qvkdaten.qvk", state_);
  EXPECT_EQ(listing.titles, std::vector<std::string>{"Siemens Put März"});
}

TEST_F(FileDialogsTest, ScreenshotsOfTheFileDialogs) {
  WriteTitles({{"BASF Call Juni", 1.0}, {"Bayer Put Dezember 1996", 2.0}, {"Deutsche Bank", 3.0},
               {"Hoechst Call", 4.0}, {"Siemens Put März", 5.0}, {"Veba Call", 6.0}});
  Open();
  const auto photograph = [&](int command, const char* name) {
    EXPECT_TRUE(PhotographModal(*frame_, name, [&] { frame_->MenuAction(command)->trigger(); }))
        << name;
  };
  photograph(105, "file_open");
  photograph(107, "file_save");
  photograph(109, "file_delete");
  photograph(104, "file_rename");
  // The new title, asked for over the rename dialog.
  const bool shown = WhileModal([&] { frame_->MenuAction(104)->trigger(); }, [&](QWidget& box) {
    auto* list = box.findChild<QListWidget*>();
    // Row 1 is "Bayer Put Dezember 1996".
    list->setCurrentRow(1);
    EXPECT_TRUE(PhotographModal(*frame_, "file_rename_title", [&] {
      ButtonOf(box, "&Umbenennen")->click();
    }));
    // The title box has gone by now, but the rename dialog beneath may still be up and would keep
    // WhileModal waiting.
    box.close();
  });
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace qvk
