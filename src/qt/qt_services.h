#pragma once
// The desktop's message boxes, mouse cursor and help viewer.

#include <QTextBrowser>
#include <QWidget>
#include <span>

#include "platform/help_topic.h"
#include "platform/services.h"

class QToolButton;

namespace qvk {

// Makes the PNG image the icon of every window of the program.
void SetProgramIcon(std::span<const unsigned char> png);

// What every window of the program shares, set once after the QApplication exists: Qt's own
// texts (context menus of the fields, standard dialogs) in German whatever the locale, and a
// style that draws the keyboard focus of every control as a clear frame.
void PrepareDesktop();

class QtMessageBoxes final : public MessageBoxService {
 public:
  // Boxes are modal over `owner` (nullptr: no owner).
  void SetOwner(QWidget* owner) { owner_ = owner; }
  MessageAnswer Show(std::string_view text, std::string_view caption, MessageIcon icon,
                     MessageButtons buttons) override;
  void Beep() override;

 private:
  QWidget* owner_ = nullptr;
};

class QtCursor final : public CursorService {
 public:
  ~QtCursor() override;
  void SetCursor(Cursor cursor) override;

 private:
  bool hourglass_ = false;
};

// The help window: topics by context number, an index of all topics, links between topics,
// back and forward.
class QtHelpViewer final : public QWidget, public HelpService {
 public:
  QtHelpViewer(std::span<const HelpTopic> topics, int helpOnHelpContext);

  void ShowContext(int context) override;
  void ShowIndex() override;
  void ShowHelpOnHelp() override;

  QTextBrowser& Browser();
  // The HTML of a page: "index" or a context number.
  QString PageOf(const QString& name) const;

 private:
  class TopicBrowser;
  void Open(const QUrl& url);

  std::span<const HelpTopic> topics_;
  int helpOnHelpContext_;
  TopicBrowser* browser_;
};

}  // namespace qvk
