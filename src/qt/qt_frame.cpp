#include "qt/qt_frame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

#include "qt/qt_event_boundary.h"

namespace qvk {

namespace {

// Pixels. FitToDialog later replaces the size but keeps the position the window has by then.
constexpr int kInitialX = 80;
constexpr int kInitialY = 20;
constexpr int kInitialWidth = 414;
constexpr int kInitialHeight = 400;

// Writes `character` only when the result is Character, so callers start it at 0. Tab and Backtab
// both give Tab; ModifiersOf supplies the Shift that tells them apart. Digits and unlisted
// function keys give no value.
std::optional<AcceleratorKey> KeyOf(const QKeyEvent& event, char32_t& character) {
  switch (event.key()) {
    case Qt::Key_F1:
      return AcceleratorKey::F1;
    case Qt::Key_Delete:
      return AcceleratorKey::Delete;
    case Qt::Key_Insert:
      return AcceleratorKey::Insert;
    case Qt::Key_Backspace:
      return AcceleratorKey::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return AcceleratorKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return AcceleratorKey::Enter;
    case Qt::Key_Right:
      return AcceleratorKey::Right;
    case Qt::Key_Down:
      return AcceleratorKey::Down;
    case Qt::Key_Left:
      return AcceleratorKey::Left;
    case Qt::Key_Up:
      return AcceleratorKey::Up;
    default:
      break;
  }
  // A letter key, named by its upper-case character (Qt::Key_A is 'A', Key_Odiaeresis 'Ö').
  const int key = event.key();
  // The upper bound keeps out Qt's special keys, which QChar would cut to 16 bits: Key_F18 is
  // 0x01000041 and would pass as 'A'.
  if (key > 0 && key < 0x10000 && QChar(key).isLetter()) {
    character = QChar(key).toUpper().unicode();
    return AcceleratorKey::Character;
  }
  return std::nullopt;
}

// Builds the bit set that FindAccelerator is given. Ctrl+Shift+Tab, arriving as Backtab, yields
// kControl | kShift even if Qt reports only Control. Other modifiers, such as the keypad flag, are
// ignored.
std::uint8_t ModifiersOf(const QKeyEvent& event) {
  std::uint8_t modifiers = 0;
  if (event.modifiers() & Qt::ShiftModifier) modifiers |= kShift;
  if (event.modifiers() & Qt::ControlModifier) modifiers |= kControl;
  if (event.modifiers() & Qt::AltModifier) modifiers |= kAlt;
  // Shift+Tab arrives as its own key.
  if (event.key() == Qt::Key_Backtab) modifiers |= kShift;
  return modifiers;
}

// Joins the controls of a QtDialog with the QDialog window around it. It owns neither and is valid
// only while RunModalDialog is on the stack.
class QtModalDialog final : public ModalDialog {
 public:
  QtModalDialog(QDialog& window, QtDialog& dialog) : window_(window), dialog_(dialog) {}
  const DialogTemplate& Template() const override { return dialog_.Template(); }
  Control* Find(int id) override { return dialog_.Find(id); }
  const Control* Find(int id) const override { return dialog_.Find(id); }
  int FocusedId() const override { return dialog_.FocusedId(); }
  void SetFocus(int id) override { dialog_.SetFocus(id); }
  void SetRedraw(bool on) override { dialog_.SetRedraw(on); }
  // Ends the exec() in RunModalDialog with this result; 0 equals QDialog::Rejected and so comes
  // back to the caller as 2.
  void EndDialog(int result) override { window_.done(result); }

 private:
  QDialog& window_;
  QtDialog& dialog_;
};

}  // namespace

QtFrame::QtFrame(MessageBoxService& messages)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      messages_(messages),
      client_(new QWidget(this)) {
  setCentralWidget(client_);
  // The status line is there from the start, so that the window keeps its size.
  statusBar()->setSizeGripEnabled(false);
  setGeometry(kInitialX, kInitialY, kInitialWidth, kInitialHeight);
  qApp->installEventFilter(this);
  SetEventFailureHandler([this](EventFailure failure) {
    if (events_ && !closing_) events_->OnEventFailure(failure);
  });
}

QtFrame::~QtFrame() {
  SetEventFailureHandler(nullptr);
  qApp->removeEventFilter(this);
}

void QtFrame::WatchForCalls(const std::filesystem::path& file) {
  calls_.addPath(QString::fromStdString(file.string()));
  connect(&calls_, &QFileSystemWatcher::fileChanged, this, [this] { BringToFront(); });
}

void QtFrame::BringToFront() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void QtFrame::SetCaption(std::string_view caption) {
  setWindowTitle(ToQString(caption));
}

std::string QtFrame::Caption() const {
  return windowTitle().toStdString();
}

void QtFrame::SetMenu(const MenuTemplate& menu) {
  menuBar()->clear();
  actions_.clear();
  for (const MenuPopupTemplate& popup : menu.popups) {
    QMenu* popupMenu = menuBar()->addMenu(ToQString(popup.text));
    popupMenu->installEventFilter(this);
    for (const MenuItemTemplate& item : popup.items) {
      if (item.command == 0) {
        popupMenu->addSeparator();
        continue;
      }
      // The text after the tab is shown as the key of the item; the keys themselves are the
      // accelerator table's.
      QAction* action = popupMenu->addAction(ToQString(item.text));
      action->setCheckable(item.command >= 100 && item.command <= 103);
      action->setData(item.command);
      const int command = item.command;
      connect(action, &QAction::triggered, this, [this, command] {
        if (events_) DeliverEvent([&] { events_->OnFrameCommand(command); });
      });
      actions_[command] = action;
    }
  }
}

QAction* QtFrame::MenuAction(int command) const {
  const auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

// setChecked does not emit triggered, so setting a mark from the program runs no command. Unknown
// commands are ignored.
void QtFrame::CheckMenuItem(int command, bool checked) {
  if (QAction* action = MenuAction(command)) action->setChecked(checked);
}

void QtFrame::EnableMenuItem(int command, bool enabled) {
  if (QAction* action = MenuAction(command)) action->setEnabled(enabled);
}

// The returned pointer owns the dialog although client_ is its Qt parent. It must be released
// before the frame is destroyed, or client_ would delete the dialog as well.
std::unique_ptr<Dialog> QtFrame::CreateDialog(const DialogTemplate& dialogTemplate,
                                              DialogEvents& events) {
  auto dialog = std::make_unique<QtDialog>(dialogTemplate, events, messages_, client_);
  dialog->move(0, 0);
  dialog->show();
  return dialog;
}

void QtFrame::FitToDialog(const Dialog& dialog, int cutAtControlId) {
  const auto* qtDialog = dynamic_cast<const QtDialog*>(&dialog);
  if (qtDialog == nullptr) return;
  const QSize full = qtDialog->PixelSize();
  const int width = cutAtControlId != 0 ? qtDialog->ControlLeft(cutAtControlId) : full.width();
  client_->setFixedSize(width, full.height());
  qtDialog->FitCaption(width);
  const QPoint position = pos();
  setFixedSize(sizeHint());
  move(position);
}

void QtFrame::PostCommand(int command) {
  QTimer::singleShot(0, this, [this, command] {
    if (events_ && !closing_) DeliverEvent([&] { events_->OnFrameCommand(command); });
  });
}

void QtFrame::Close() {
  // Set before close(), so that closeEvent does not report the program's own closing as
  // OnSystemClose.
  closing_ = true;
  close();
}

void QtFrame::closeEvent(QCloseEvent* event) {
  if (!closing_ && events_) DeliverEvent([&] { events_->OnSystemClose(); });
  closing_ = true;
  event->accept();
  QTimer::singleShot(0, qApp, &QApplication::quit);
}

bool QtFrame::event(QEvent* event) {
  // A menu item the pointer passes over sends its (empty) status tip, which would wipe the
  // hint of the focused field for good: the hint comes back instead.
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (tip.isEmpty()) {
      ShowStatusText();
    } else {
      statusBar()->showMessage(tip);
    }
    return true;
  }
  return QMainWindow::event(event);
}

void QtFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && events_ && !closing_) {
    const bool active = isActiveWindow();
    if (active != active_) {
      active_ = active;
      DeliverEvent([&] { events_->OnActivation(active); });
    }
  }
  QMainWindow::changeEvent(event);
}

int QtFrame::RunModalDialog(const DialogTemplate& dialogTemplate, DialogEvents& events,
                            const std::function<void(ModalDialog&)>& setUp) {
  QDialog window(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
  window.setWindowTitle(ToQString(dialogTemplate.caption));
  // Modal to the main window only: the help window that F1 opens on the dialog stays usable.
  window.setWindowModality(Qt::WindowModal);
  auto* dialog = new QtDialog(dialogTemplate, events, messages_, &window);
  window.setFixedSize(dialog->PixelSize());
  dialog->resize(dialog->PixelSize());
  QtModalDialog modal(window, *dialog);
  if (setUp) setUp(modal);
  modals_.push_back({&window, &events});
  const int result = window.exec();
  modals_.pop_back();
  return result == QDialog::Rejected ? 2 : result;
}

std::optional<std::filesystem::path> QtFrame::ChooseFile(const FileChoice& choice) {
  // Qt's own dialog rather than the desktop's, so that it has the help button and German
  // labels whatever the desktop is.
  QFileDialog dialog(this, ToQString(choice.caption));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowModality(Qt::WindowModal);  // the help on it stays usable, as above
  dialog.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(choice.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QString pattern = ToQString(choice.pattern);
  dialog.setNameFilters({ToQString(choice.filterName) + QStringLiteral(" (") + pattern +
                             QStringLiteral(")"),
                         QStringLiteral("Alle Dateien (*)")});
  if (choice.save) dialog.setDefaultSuffix(pattern.section(QLatin1Char('.'), -1));
  dialog.setDirectory(QDir::current());
  if (!choice.suggestedName.empty()) dialog.selectFile(ToQString(choice.suggestedName));
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Verzeichnis:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
  // The list of names only: the detail columns would bring texts of Qt's own in English.
  dialog.setViewMode(QFileDialog::List);
  dialog.setLabelText(QFileDialog::Accept, ToQString(choice.acceptText));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Abbrechen"));
  if (choice.help) {
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
      QPushButton* help = buttons->addButton(QStringLiteral("&Hilfe"), QDialogButtonBox::HelpRole);
      connect(help, &QPushButton::clicked, &dialog, [&choice] { choice.help(); });
    }
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    connect(f1, &QShortcut::activated, &dialog, [&choice] { choice.help(); });
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

void QtFrame::SetStatusText(std::string_view text) {
  statusText_ = ToQString(text);
  ShowStatusText();
}

void QtFrame::ShowStatusText() {
  // One line: a hint longer than the window is cut with an ellipsis. The status bar draws its
  // message between 6 pixels from the left and 12 from the right edge.
  QStatusBar* bar = statusBar();
  const int room = bar->width() - 18;
  const QString shown = bar->fontMetrics().elidedText(statusText_, Qt::ElideRight, room);
  bar->showMessage(shown);
  // The whole hint stays at hand: the pointer over the status line shows it.
  bar->setToolTip(shown != statusText_ ? statusText_ : QString());
}

void QtFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ShowStatusText();
}

void QtFrame::SetClipboardText(std::string_view text) {
  QApplication::clipboard()->setText(ToQString(text));
}

bool QtFrame::IsSmallScreen() const {
  const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
  // Only an exact match counts; 640 by 348 is not small in this sense.
  return screen != nullptr && screen->size() == QSize(720, 348);
}

bool QtFrame::HandleMenuHelpKey(QKeyEvent* key) {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr || key->key() != Qt::Key_F1 || events_ == nullptr) return false;
  QAction* action = menu->activeAction();
  // With nothing highlighted, or an entry without a command, F1 is swallowed and the menu stays
  // open.
  if (action == nullptr || !action->data().isValid()) return true;
  // As Enter would, the highlighted item is chosen and the menu closes; in help mode the item
  // shows its help, which a disabled item has too.
  events_->OnMenuHelpKey();
  // Closing a submenu leaves its parent as the active popup, so this repeats until none is left.
  // The action stays valid because its menu is only hidden.
  for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
       popup = QApplication::activePopupWidget()) {
    popup->close();
  }
  events_->OnFrameCommand(action->data().toInt());
  return true;
}

// F1 in a modal dialog is offered to the dialog as the command the accelerator table gives it;
// the other accelerators are the main window's alone.
bool QtFrame::HandleModalHelpKey(QObject* watched, QKeyEvent* key) {
  if (modals_.empty() || accelerators_ == nullptr || key->key() != Qt::Key_F1) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != modals_.back().window) return false;
  char32_t character = 0;
  const int command =
      FindAccelerator(*accelerators_, AcceleratorKey::F1, character, ModifiersOf(*key));
  return command != 0 && modals_.back().events->OnCommand(command);
}

bool QtFrame::HandleAccelerator(QObject* watched, QKeyEvent* key) {
  if (accelerators_ == nullptr || events_ == nullptr || closing_) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Qt delivers a key to the native window object before the focused widget. That object is no
  // QWidget, so the cast keeps the command from running twice.
  if (widget == nullptr || widget->window() != this) return false;
  if (QApplication::activePopupWidget() != nullptr ||
      QApplication::activeModalWidget() != nullptr) {
    return false;
  }
  char32_t character = 0;
  const std::optional<AcceleratorKey> acceleratorKey = KeyOf(*key, character);
  if (!acceleratorKey) return false;
  const int command =
      FindAccelerator(*accelerators_, *acceleratorKey, character, ModifiersOf(*key));
  if (command == 0) return false;
  events_->OnFrameCommand(command);
  return true;
}

bool QtFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    bool handled = true;  // a key whose handling failed goes no further
    DeliverEvent([&] {
      handled = HandleMenuHelpKey(key) || HandleModalHelpKey(watched, key) ||
                HandleAccelerator(watched, key);
    });
    if (handled) return true;
  } else if (event->type() == QEvent::ShortcutOverride) {
    // Claims the accelerator keys before a line edit or a menu shortcut does.
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    char32_t character = 0;
    const std::optional<AcceleratorKey> acceleratorKey = KeyOf(*key, character);
    if (accelerators_ && widget && widget->window() == this && acceleratorKey &&
        FindAccelerator(*accelerators_, *acceleratorKey, character, ModifiersOf(*key)) != 0) {
      event->accept();
      return false;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qvk
