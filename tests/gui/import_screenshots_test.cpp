// The import on the desktop: its file dialog with German labels and a help button, and the
// preview with good lines and bad ones in red; screenshots of both.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "desktop_fixture.h"

namespace qvk {
namespace {

class ImportDesktopTest : public DesktopTest {};

// Calls `inside` with the modal widget once one is up that is a file dialog or not, as asked
// (retrying for a while).
void WhenModal(bool fileDialog, const std::function<void(QWidget&)>& inside, int tries = 100) {
  QTimer::singleShot(50, [fileDialog, inside, tries] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || (qobject_cast<QFileDialog*>(modal) != nullptr) != fileDialog) {
      if (tries > 0) {
        WhenModal(fileDialog, inside, tries - 1);
      } else if (modal != nullptr) {
        modal->close();  // never wait for a user
      }
      return;
    }
    inside(*modal);
  });
}

TEST_F(ImportDesktopTest, ScreenshotsOfTheFileDialogAndThePreview) {
  const std::filesystem::path file = directory_ / "aktienoptionen.txt";
  std::ofstream(file, std::ios::binary)
      << "Modul=Aktien\r\nArt=Option\r\nVersion=1\r\n"
         "BASF Call Juni;C;A;X;95;20.06.2027;5;25;X;100,50;1,5;X;X;X;X;01.06.2027;J\r\n"
         "Bayer Put Dezember;P;E;X;40;17.12.2027;5;X;3,2;42;X;X;X;X;X;X;J\r\n"
         "Deutsche Bank;C;A;X;60;31.06.2027;5;28;X;58;X;X;X;X;X;X;J\r\n"
         "Hoechst Call;C;A;DG;30;20.06.2027;5;22;2,1;X;X;X;X;X;X;X;H\r\n"
         "Siemens Put;P;A;X;55;20.06.2027;5;2O;X;57;X;X;X;X;X;X;J\r\n"
         "Veba;C;E\r\n";
  Open();
  bool fileDialogSeen = false;
  bool previewSeen = false;
  WhenModal(true, [&](QWidget& box) {
    auto* dialog = qobject_cast<QFileDialog*>(&box);
    ASSERT_NE(dialog, nullptr);
    fileDialogSeen = true;
    EXPECT_EQ(dialog->windowTitle(), "Importieren");
    bool help = false;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      help = help || button->text() == "&Hilfe";
    }
    EXPECT_TRUE(help);
    EXPECT_EQ(dialog->labelText(QFileDialog::FileName), "Datei&name:");
    // F1 shows the import's help.
    QTest::keyClick(dialog, Qt::Key_F1);
    EXPECT_FALSE(platform_.HelpRequests().empty());
    if (!platform_.HelpRequests().empty()) {
      EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 950}));
    }
    dialog->setDirectory(QString::fromStdString(directory_.string()));
    dialog->resize(620, 380);
    QTest::qWait(100);
    SavePicture(WindowPicture(*dialog), "import_file_dialog");
    WhenModal(false, [&](QWidget& preview) {
      previewSeen = true;
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&preview));
      auto* list = preview.findChild<QListWidget*>();
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->count(), 7);
      int red = 0;
      for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->foreground().color() == QColor(192, 0, 0)) ++red;
      }
      EXPECT_EQ(red, 3);
      SavePicture(WindowPicture(preview), "import_preview");
      preview.close();
    });
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(file.string()));
    QTest::keyClick(name, Qt::Key_Return);
  });
  frame_->MenuAction(110)->trigger();
  EXPECT_TRUE(fileDialogSeen);
  EXPECT_TRUE(previewSeen);
  // Closed without "Importieren": nothing stored.
  EXPECT_FALSE(std::filesystem::exists(directory_ / "qvkdaten.qvk"));
}

}  // namespace
}  // namespace qvk
