/*
 * Turns a dialog template into Qt widgets and passes calls and events between those widgets and
 * the form's event receiver. The dialog's constructor makes one widget per template control,
 * connects its signals and wraps it in a control object, which finds out by casts what kind of
 * widget it holds. User input arrives through signals or the event filter and reaches the receiver
 * by control id. Changes made by the program run under a quiet count, which handlers check when
 * the same signal could come from the program or the user. The dialog keeps its own record of the
 * focused control, and the receiver may move the focus again while a move is being reported.
 */
#include "qt/qt_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "platform/services.h"
#include "qt/qt_event_boundary.h"

namespace qvk {

namespace {

// The one code below 32 that the key filter offers to the form; the others, and 127, are left to
// the edit field itself.
constexpr char32_t kBackspace = 8;
// An icon static names the icon resource it shows, as the original dialog resources did.
constexpr std::string_view kProgramIconName = "QVK_ICON";

// A combo box that tells when its list closes.
class NotifyingComboBox final : public QComboBox {
 public:
  // The callback runs after the list has been hidden, whether the user or ShowDropDown closed it.
  NotifyingComboBox(QWidget* parent, std::function<void()> closed)
      : QComboBox(parent), closed_(std::move(closed)) {}
  void hidePopup() override {
    // Read before the base call, which hides the list. A hidePopup on a list that is already
    // closed then reports nothing.
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen && closed_) closed_();
  }

 private:
  std::function<void()> closed_;
};

// A combo box of an edit field and a list that is always shown below it. Choosing an item puts
// its text into the edit field; Up and Down in the edit field choose the next or previous item.
class SimpleComboBox final : public QWidget {
 public:
  explicit SimpleComboBox(QWidget* parent)
      : QWidget(parent), edit_(new QLineEdit(this)), list_(new QListWidget(this)) {
    // Focus given to the box as a whole goes to the edit field, so callers can call setFocus on it
    // like on a plain edit.
    setFocusProxy(edit_);
    list_->setFocusPolicy(Qt::ClickFocus);
  }
  QLineEdit* Edit() const { return edit_; }
  QListWidget* List() const { return list_; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    // The edit takes its preferred height and the list the rest; a box lower than the edit gives
    // the list height 0 instead of a negative one.
    const int editHeight = edit_->sizeHint().height();
    edit_->setGeometry(0, 0, width(), editHeight);
    list_->setGeometry(0, editHeight, width(), std::max(0, height() - editHeight));
    QWidget::resizeEvent(event);
  }

 private:
  QLineEdit* edit_;
  QListWidget* list_;
};

// The edit field of an edit or of a simple combo box, or nullptr.
QLineEdit* EditOf(QWidget* widget) {
  // SimpleComboBox has no Q_OBJECT macro, so qobject_cast can't recognise it; dynamic_cast must be
  // used for it throughout.
  if (auto* combo = dynamic_cast<SimpleComboBox*>(widget)) return combo->Edit();
  return qobject_cast<QLineEdit*>(widget);
}

// The list of a list box or of a simple combo box, or nullptr.
QListWidget* ListOf(QWidget* widget) {
  if (auto* combo = dynamic_cast<SimpleComboBox*>(widget)) return combo->List();
  return qobject_cast<QListWidget*>(widget);
}

// Right alignment wins if both style bits are set, and it alone centres the text vertically.
Qt::Alignment StaticAlignment(std::uint32_t style) {
  if (style & kStyleAlignRight) return Qt::AlignRight | Qt::AlignVCenter;
  if (style & kStyleAlignCenter) return Qt::AlignHCenter | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

// The length is passed along because a string_view need not end in a zero byte. The bytes are read
// as UTF-8.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A QFont has its size either in points or in pixels, and the unused one reads as -1, hence two
// checks. An 8 point font is raised to 9 and an 11 point font stays as it is; a font sized in
// pixels gets at least 12.
QFont DialogFont() {
  QFont font = QApplication::font();
  if (font.pointSizeF() > 0 && font.pointSizeF() < 9.0) font.setPointSizeF(9.0);
  if (font.pointSizeF() <= 0 && font.pixelSize() < 12) font.setPixelSize(12);
  return font;
}

// The window is the shortcut's parent, so the shortcut is deleted with it. It works whichever
// child of the window has the focus.
void CloseOnEscape(QWidget& window) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
}

// Rounds to the nearest pixel: with 1.75 pixels to a unit, 7 units are 12.25 and give 12.
int DialogUnits::X(int units) const {
  return static_cast<int>(std::lround(units * horizontal));
}
int DialogUnits::Y(int units) const {
  return static_cast<int>(std::lround(units * vertical));
}

// A horizontal unit is a quarter of the average letter width and a vertical unit an eighth of the
// line height. With letters averaging 7 pixels and a height of 16, the units are 1.75 and 2
// pixels, so a control of 40 by 10 units becomes 70 by 20 pixels.
DialogUnits DialogUnitsOf(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double averageWidth = metrics.horizontalAdvance(QStringLiteral(
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                              52.0;
  return {averageWidth / 4.0, metrics.height() / 8.0};
}

// Marks changes made by the program for as long as it lives. It counts instead of setting a flag
// so that scopes can nest, and the destructor lowers the count on every way out of the method.
struct QtControl::QuietScope {
  explicit QuietScope(QtControl& control) : control_(control) { ++control_.quiet_; }
  ~QuietScope() { --control_.quiet_; }
  QtControl& control_;
};

// The width and height kept here are the template's dialog units, not pixels; SetSize keeps to the
// same units.
QtControl::QtControl(const ControlTemplate& controlTemplate, QWidget* widget, QtDialog& dialog)
    : template_(controlTemplate),
      widget_(widget),
      dialog_(dialog),
      visible_((controlTemplate.style & kStyleHidden) == 0),
      width_(controlTemplate.width),
      height_(controlTemplate.height) {}

// The order of the tests matters for a simple combo box: it has both an edit and a list, and its
// text is what stands in the edit. A drop-down combo box or a list without a choice gives an empty
// string.
std::string QtControl::Text() const {
  if (auto* edit = EditOf(widget_)) return edit->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    return combo->currentIndex() < 0 ? std::string() : combo->currentText().toStdString();
  }
  if (auto* list = ListOf(widget_)) {
    return list->currentItem() ? list->currentItem()->text().toStdString() : std::string();
  }
  if (auto* label = qobject_cast<QLabel*>(widget_)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget_)) return button->text().toStdString();
  if (auto* group = qobject_cast<QGroupBox*>(widget_)) return group->title().toStdString();
  return {};
}

// Drop-down combo boxes and list boxes are left alone, since their text is the chosen item; use
// SetSelectedIndex for those.
void QtControl::SetText(std::string_view text) {
  QuietScope quiet(*this);
  const QString value = ToQString(text);
  if (auto* edit = EditOf(widget_)) {
    edit->setText(value);
  } else if (auto* label = qobject_cast<QLabel*>(widget_)) {
    label->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
    button->setText(value);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget_)) {
    group->setTitle(value);
  }
}

TextSelection QtControl::Selection() const {
  auto* edit = EditOf(widget_);
  if (edit == nullptr) return {};
  // Without a selection both ends are the cursor position. This must be tested first, because
  // selectionStart gives -1 in that case.
  if (!edit->hasSelectedText()) return {edit->cursorPosition(), edit->cursorPosition()};
  const int start = edit->selectionStart();
  // The end is exclusive: with "34" selected in "12345" the result is 2 and 4.
  return {start, start + static_cast<int>(edit->selectedText().size())};
}

void QtControl::SetSelection(TextSelection selection) {
  auto* edit = EditOf(widget_);
  if (edit == nullptr) return;
  // Both ends are clamped to the text, so 0 to 99 selects the whole of a five-character text. If
  // the end lies before the start the length is negative, and Qt then selects leftwards from the
  // start.
  const int size = static_cast<int>(edit->text().size());
  const int start = std::clamp(selection.start, 0, size);
  const int end = std::clamp(selection.end, 0, size);
  edit->setSelection(start, end - start);
}

void QtControl::SetTextLimit(int characters) {
  // Kept as a property rather than QLineEdit::maxLength, which would also cut texts the
  // program sets. The edit field of a simple combo box takes its keys itself.
  widget_->setProperty("qvkTextLimit", characters);
  if (auto* combo = dynamic_cast<SimpleComboBox*>(widget_)) combo->Edit()->setMaxLength(characters);
  auto* label = qobject_cast<QLabel*>(widget_);
  if (label == nullptr || characters <= 0) return;
  // A static with a limit shows numbers: it is made wide enough for that many of the widest
  // digits and signs of its font, whatever width the template gave it, and its text can be
  // selected and copied.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QChar c : QStringLiteral("0123456789+-,.")) {
    widest = std::max(widest, metrics.horizontalAdvance(c));
  }
  const QMargins margins = label->contentsMargins();
  // For 10 characters of at most 9 pixels and no margins this is 91, so a label 80 pixels wide
  // grows to 91. The margins added here are taken off again below, where only the inside of the
  // label is compared. A label that is wide enough isn't shrunk.
  const int needed = characters * widest + margins.left() + margins.right() + 1;
  if (label->contentsRect().width() < needed - margins.left() - margins.right()) {
    label->resize(label->width() - label->contentsRect().width() + needed - margins.left() -
                      margins.right(),
                  label->height());
    // The dialog's size depends on where its controls end, so it has to be worked out again after
    // a label has grown.
    dialog_.resize(dialog_.PixelSize());
  }
}

// Types one character into the edit as if it came from the keyboard; a backspace deletes the
// selection or the character before the cursor. The key filter calls this when the receiver hasn't
// dealt with the character itself.
void QtControl::TypeCharacter(char32_t character) {
  auto* edit = EditOf(widget_);
  if (edit == nullptr) return;
  if (character == kBackspace) {
    edit->backspace();
    return;
  }
  const QVariant limit = widget_->property("qvkTextLimit");
  // The selected characters will be replaced, so they don't count. With a limit of 5 and a full
  // edit, typing over 2 selected characters gives 5 - 2 + 1 = 4 and passes, while without a
  // selection it gives 6 and beeps. An edit that was never given a limit has no such property and
  // takes any length.
  const int selected = static_cast<int>(edit->selectedText().size());
  if (limit.isValid() && static_cast<int>(edit->text().size()) - selected + 1 > limit.toInt()) {
    dialog_.Messages().Beep();
    return;
  }
  edit->insert(QString::fromUcs4(&character, 1));
}

void QtControl::RunEditOperation(EditOperation operation) {
  auto* edit = EditOf(widget_);
  if (edit == nullptr) return;
  switch (operation) {
    case EditOperation::Undo:
      edit->undo();
      break;
    case EditOperation::Cut:
      edit->cut();
      break;
    case EditOperation::Copy:
      edit->copy();
      break;
    case EditOperation::Paste:
      edit->paste();
      break;
    case EditOperation::Clear:
      // Without a selection, del would remove the character after the cursor, so the operation
      // then does nothing.
      if (edit->hasSelectedText()) edit->del();
      break;
  }
}

bool QtControl::IsEnabled() const {
  return widget_->isEnabled();
}
void QtControl::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}

// The setting is stored as well because a widget's own isVisible is false as long as its window
// isn't shown.
void QtControl::SetVisible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

bool QtControl::IsChecked() const {
  auto* button = qobject_cast<QAbstractButton*>(widget_);
  return button != nullptr && button->isCheckable() && button->isChecked();
}

// Sets this button only. Qt's exclusive groups are switched off for radio buttons, so clearing the
// others in the group is the work of ClickRadio.
void QtControl::SetChecked(bool checked) {
  QuietScope quiet(*this);
  if (auto* button = qobject_cast<QAbstractButton*>(widget_); button && button->isCheckable()) {
    button->setChecked(checked);
  }
}

void QtControl::ClearItems() {
  QuietScope quiet(*this);
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) combo->clear();
  if (auto* list = ListOf(widget_)) list->clear();
  // The edit of a simple combo box may still show an item that has just been removed, so it's
  // emptied too.
  if (auto* combo = dynamic_cast<SimpleComboBox*>(widget_)) combo->Edit()->clear();
}

void QtControl::AddItem(std::string_view text) {
  // An insertion can change the current row of a simple combo box's list. Without the quiet count,
  // its handler would put an item's text into the edit and report a choice the user didn't make.
  QuietScope quiet(*this);
  int at = ItemCount();
  // Walks back from the end past each item the new text sorts before: adding B to A, C, D goes
  // from position 3 to 1. This relies on the items already being in order.
  if (template_.style & kStyleSorted) {
    while (at > 0 && ItemSortsBefore(text, ItemText(at - 1))) --at;
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
    combo->insertItem(at, ToQString(text));
    // Qt chooses the first item added to an empty combo box by itself. This takes that choice
    // back, so that nothing is selected until the user or the program selects something.
    if (combo->count() == 1) combo->setCurrentIndex(-1);
  }
  if (auto* list = ListOf(widget_)) {
    // The selection stays with its item; a new list has none.
    QListWidgetItem* current = list->count() == 0 ? nullptr : list->currentItem();
    list->insertItem(at, ToQString(text));
    list->setCurrentItem(current);
  }
}

int QtControl::ItemCount() const {
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) return combo->count();
  if (auto* list = ListOf(widget_)) return list->count();
  return 0;
}

std::string QtControl::ItemText(int index) const {
  // The check protects the list branch below, where item() returns a null pointer for an index out
  // of range.
  if (index < 0 || index >= ItemCount()) return {};
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) return combo->itemText(index).toStdString();
  if (auto* list = ListOf(widget_))
    return list->item(index)->text().toStdString();
  return {};
}

// The result is -1 when nothing is selected, and also for a control that has no items at all.
int QtControl::SelectedIndex() const {
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) return combo->currentIndex();
  if (auto* list = ListOf(widget_)) return list->currentRow();
  return -1;
}

void QtControl::SetSelectedIndex(int index) {
  QuietScope quiet(*this);
  // Any index out of range means no selection, so callers can pass -1 to clear it.
  if (index < 0 || index >= ItemCount()) index = -1;
  if (auto* combo = qobject_cast<QComboBox*>(widget_)) combo->setCurrentIndex(index);
  if (auto* list = ListOf(widget_)) list->setCurrentRow(index);
  // The list's own handler does nothing while the control is quiet, so the edit must be brought
  // into line with the list here.
  if (auto* combo = dynamic_cast<SimpleComboBox*>(widget_)) {
    combo->Edit()->setText(index < 0 ? QString() : combo->List()->item(index)->text());
  }
}

// Works on list boxes only; the list of a simple combo box isn't reached. Without a colour the
// item's own setting is removed, so it follows the list's palette again and ItemColour returns
// nullopt.
void QtControl::SetItemColour(int index, std::optional<Colour> colour) {
  auto* list = qobject_cast<QListWidget*>(widget_);
  if (list == nullptr || index < 0 || index >= list->count()) return;
  QListWidgetItem* item = list->item(index);
  if (colour) {
    item->setForeground(QColor(colour->red, colour->green, colour->blue));
  } else {
    item->setData(Qt::ForegroundRole, QVariant());
  }
}

std::optional<Colour> QtControl::ItemColour(int index) const {
  auto* list = qobject_cast<QListWidget*>(widget_);
  if (list == nullptr || index < 0 || index >= list->count()) return std::nullopt;
  const QVariant data = list->item(index)->data(Qt::ForegroundRole);
  if (!data.isValid()) return std::nullopt;
  // setForeground stores a brush, not a colour, so the value has to be read back as one.
  const QColor colour = data.value<QBrush>().color();
  return Colour{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                static_cast<std::uint8_t>(colour.blue())};
}

// Applies to drop-down combo boxes only. Closing an open list from here reports DropDownClosed
// just as when the user closes it, because the report comes from hidePopup and doesn't check the
// quiet count.
void QtControl::ShowDropDown(bool open) {
  auto* combo = qobject_cast<QComboBox*>(widget_);
  if (combo == nullptr) return;
  if (open) {
    combo->showPopup();
  } else {
    combo->hidePopup();
  }
}

bool QtControl::IsDroppedDown() const {
  auto* combo = qobject_cast<QComboBox*>(widget_);
  return combo != nullptr && combo->view()->isVisible();
}

ScrollRange QtControl::Range() const {
  auto* bar = qobject_cast<QScrollBar*>(widget_);
  return bar ? ScrollRange{bar->minimum(), bar->maximum()} : ScrollRange{};
}

// The two ends may come in either order: 10 and 0 give a range from 0 to 10. Narrowing the range
// can make Qt move the position, and the quiet count keeps that from being reported as scrolling.
void QtControl::SetRange(ScrollRange range) {
  QuietScope quiet(*this);
  if (auto* bar = qobject_cast<QScrollBar*>(widget_)) {
    bar->setRange(std::min(range.low, range.high), std::max(range.low, range.high));
  }
}

int QtControl::Position() const {
  auto* bar = qobject_cast<QScrollBar*>(widget_);
  return bar ? bar->value() : 0;
}

// Qt limits the value to the current range, so SetRange has to come first: with a range of 0 to
// 10, position 50 becomes 10.
void QtControl::SetPosition(int position) {
  QuietScope quiet(*this);
  if (auto* bar = qobject_cast<QScrollBar*>(widget_)) bar->setValue(position);
}

// Takes dialog units. A drop-down combo box keeps the fixed height the constructor gave it, so
// only its width follows. The dialog itself isn't resized.
void QtControl::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  const DialogUnits& units = dialog_.Units();
  widget_->resize(units.X(width), units.Y(height));
}

void QtControl::Redraw() {
  // The colour may have changed with the form's state: ask for it now, then draw.
  dialog_.ApplyColour(*this);
  widget_->repaint();
}

// The font and units are set first, since positions and sizes below are worked out from them. The
// kind of parent matters: inside a widget that isn't a window the form draws its own caption,
// while directly under a window it counts as a modal dialog and gets Tab stops. The receiver is
// already asked for text colours at the end, so it must be able to answer before this constructor
// returns.
QtDialog::QtDialog(const DialogTemplate& dialogTemplate, DialogEvents& events,
                   MessageBoxService& messages, QWidget* parent)
    : QWidget(parent), template_(dialogTemplate), events_(events), messages_(messages) {
  setFont(DialogFont());
  units_ = DialogUnitsOf(font());
  setAutoFillBackground(true);
  if (!dialogTemplate.caption.empty() && parent != nullptr && !parent->isWindow()) {
    // The form's own caption bar inside the main window.
    caption_ = new QLabel(ToQString(dialogTemplate.caption), this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAutoFillBackground(true);
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    caption_->setPalette(palette);
    QFont bold = font();
    bold.setBold(true);
    caption_->setFont(bold);
    caption_->setGeometry(0, 0, units_.X(dialogTemplate.width), QFontMetrics(bold).height() + 6);
  }
  // Added to the vertical position of each control. The caption must therefore have its final
  // height by now.
  const int top = CaptionHeight();
  const bool ownWindow = parent != nullptr && parent->isWindow();  // a modal dialog
  for (const ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = nullptr;
    const QString text = ToQString(control.text);
    switch (control.controlClass) {
      case ControlClass::Static: {
        auto* label = new QLabel(this);
        if (control.text == kProgramIconName) {
          label->setPixmap(
              QApplication::windowIcon().pixmap(units_.X(control.width), units_.Y(control.height)));
        } else {
          label->setText(text);
          label->setWordWrap(true);
        }
        label->setAlignment(StaticAlignment(control.style));
        if ((control.style & kStyleBorder) && control.text.empty() && control.height <= 2) {
          label->setFrameStyle(QFrame::HLine | QFrame::Sunken);  // a rule between lines
        } else if (control.style & kStyleBorder) {
          // A box closed on all four sides, as the edits have; the text keeps the colour the
          // form asks for.
          label->setStyleSheet(QStringLiteral("QLabel { border: 1px solid palette(mid); "
                                              "padding: 0px 3px 0px 2px; }"));
        }
        widget = label;
        break;
      }
      case ControlClass::GroupBox:
        widget = new QGroupBox(text, this);
        break;
      case ControlClass::Edit: {
        auto* edit = new QLineEdit(text, this);
        if (control.style & kStyleAlignRight) edit->setAlignment(Qt::AlignRight);
        // The handlers keep the id and look the control up at each signal, because the QtControl
        // is only made after the switch.
        const int id = control.id;
        // Typed characters reach the receiver before the edit sees them; a paste, a cut or an
        // undo through the edit's own menu is reported afterwards.
        connect(edit, &QLineEdit::textEdited, this, [this, id] {
          QtControl* control = Find(id);
          if (control != nullptr && !control->Quiet()) Notify(id, Notification::Edited);
        });
        widget = edit;
        break;
      }
      case ControlClass::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault((control.style & kStyleDefaultButton) != 0);
        // Inside a QDialog, Qt would otherwise make a button the default one as soon as it gets
        // the focus; only the template's choice should count.
        button->setAutoDefault(false);
        const int id = control.id;
        connect(button, &QPushButton::clicked, this,
                [this, id] { Notify(id, Notification::Clicked); });
        widget = button;
        break;
      }
      case ControlClass::CheckBox: {
        auto* box = new QCheckBox(text, this);
        const int id = control.id;
        // Qt has changed the check mark by the time it sends this signal, so the receiver reads
        // the new state.
        connect(box, &QCheckBox::clicked, this,
                [this, id] { Notify(id, Notification::Clicked); });
        widget = box;
        break;
      }
      case ControlClass::RadioButton: {
        auto* radio = new QRadioButton(text, this);
        radio->setAutoExclusive(false);  // the template's groups decide
        const int id = control.id;
        connect(radio, &QRadioButton::clicked, this, [this, id] {
          DeliverEvent([&] {
            if (QtControl* control = Find(id)) ClickRadio(*control);
          });
        });
        widget = radio;
        break;
      }
      case ControlClass::ComboBox: {
        const int id = control.id;
        if (control.style & kStyleSimpleCombo) {
          auto* simple = new SimpleComboBox(this);
          // Shared by two signals: currentRowChanged covers the arrow keys, and itemClicked covers
          // a click on the row that is already current, which changes no row but must still refill
          // the edit. A negative row means the selection was cleared and is no choice.
          const auto choose = [this, id, simple](int row) {
            const QtControl* self = Find(id);
            if (self == nullptr || self->Quiet() || row < 0) return;
            simple->Edit()->setText(simple->List()->item(row)->text());
            simple->Edit()->selectAll();
            Notify(id, Notification::SelectionChanged);
          };
          connect(simple->List(), &QListWidget::currentRowChanged, this, choose);
          connect(simple->List(), &QListWidget::itemClicked, this,
                  [simple, choose](QListWidgetItem* item) { choose(simple->List()->row(item)); });
          connect(simple->List(), &QListWidget::itemDoubleClicked, this,
                  [this, id] { Notify(id, Notification::DoubleClicked); });
          widget = simple;
          break;
        }
        auto* combo = new NotifyingComboBox(
            this, [this, id] { Notify(id, Notification::DropDownClosed); });
        // activated is sent for the user's choices only, not for setCurrentIndex, so there's no
        // need to check the quiet count.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                [this, id] { Notify(id, Notification::SelectionChanged); });
        widget = combo;
        break;
      }
      case ControlClass::ListBox: {
        auto* list = new QListWidget(this);
        if (control.style & kStyleFixedFont) {
          QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
          // Takes the dialog's point size so that the list matches the text around it. A font
          // sized in pixels reads as -1 points here, and 9 is used in its place.
          fixed.setPointSizeF(font().pointSizeF() > 0 ? font().pointSizeF() : 9.0);
          list->setFont(fixed);
        }
        const int id = control.id;
        connect(list, &QListWidget::itemClicked, this,
                [this, id] { Notify(id, Notification::SelectionChanged); });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, id] { Notify(id, Notification::DoubleClicked); });
        widget = list;
        break;
      }
      case ControlClass::ScrollBar: {
        auto* bar =
            new QScrollBar((control.style & kStyleVertical) ? Qt::Vertical : Qt::Horizontal, this);
        // A click beside the slider moves it by one position, the same as a click on an arrow, in
        // place of Qt's default page of 10.
        bar->setPageStep(1);
        const int id = control.id;
        connect(bar, &QScrollBar::valueChanged, this, [this, id] {
          QtControl* control = Find(id);
          // valueChanged is also sent when SetPosition or SetRange moves the slider, so program
          // changes have to be sorted out here.
          if (control != nullptr && !control->Quiet()) DeliverEvent([&] { events_.OnScroll(id); });
        });
        widget = bar;
        break;
      }
    }
    widget->setGeometry(units_.X(control.x), top + units_.Y(control.y), units_.X(control.width),
                        units_.Y(control.height));
    if (control.controlClass == ControlClass::ComboBox && !(control.style & kStyleSimpleCombo)) {
      // The style may need more height than the template gives; the greater of the two is fixed,
      // so the text isn't cut off.
      widget->setFixedHeight(std::max(units_.Y(control.height), widget->sizeHint().height()));
    }
    widget->setEnabled((control.style & kStyleDisabled) == 0);
    widget->setVisible((control.style & kStyleHidden) == 0);
    // The form's keys are the main window's accelerators; a modal dialog of its own moves the
    // focus with Tab as dialogs do.
    const Qt::FocusPolicy policy =
        control.controlClass == ControlClass::Static ||
                control.controlClass == ControlClass::GroupBox
            ? Qt::NoFocus
        : ownWindow && control.tabStop ? Qt::StrongFocus
                                       : Qt::ClickFocus;
    widget->setFocusPolicy(policy);
    widget->installEventFilter(this);
    // Keys and focus reach the edit and list inside the box, not the box itself, so the filter
    // must watch these parts too. ControlOf leads them back to the combo box.
    if (auto* simple = dynamic_cast<SimpleComboBox*>(widget)) {
      simple->Edit()->setFocusPolicy(policy);
      simple->Edit()->installEventFilter(this);
      simple->List()->installEventFilter(this);
    }
    // From here on Find and ControlOf know the control. Signals and events that its widget sent
    // while being set up found no control and weren't reported.
    controls_.push_back(std::make_unique<QtControl>(control, widget, *this));
    // The controls drawn inside a group box are its siblings, not its children. Placing it at the
    // bottom keeps it from covering those created before it.
    if (control.controlClass == ControlClass::GroupBox) widget->lower();
  }
  resize(PixelSize());
  for (auto& control : controls_) ApplyColour(*control);
}

// The widgets are deleted by QWidget's destructor, after the list of controls is gone. The filters
// are removed first so that events sent during that time no longer lead here.
QtDialog::~QtDialog() {
  for (auto& control : controls_) {
    control->Widget()->removeEventFilter(this);
    if (auto* simple = dynamic_cast<SimpleComboBox*>(control->Widget())) {
      simple->Edit()->removeEventFilter(this);
      simple->List()->removeEventFilter(this);
    }
  }
}

// The first control with the id wins, so a later one with the same id can't be reached this way.
QtControl* QtDialog::Find(int id) {
  for (auto& control : controls_) {
    if (control->Id() == id) return control.get();
  }
  return nullptr;
}

const QtControl* QtDialog::Find(int id) const {
  return const_cast<QtDialog*>(this)->Find(id);
}

QtControl* QtDialog::ControlOf(const QObject* widget) {
  for (auto& control : controls_) {
    // The parts of a simple combo box count as the combo box.
    if (control->Widget() == widget ||
        (dynamic_cast<SimpleComboBox*>(control->Widget()) && widget->parent() == control->Widget())) {
      return control.get();
    }
  }
  return nullptr;
}

// Changes the width only. The controls were placed below the caption by its height, which must
// stay as it is.
void QtDialog::FitCaption(int visibleWidth) const {
  if (caption_ != nullptr) caption_->resize(visibleWidth, caption_->height());
}

int QtDialog::CaptionHeight() const {
  return caption_ ? caption_->height() : 0;
}

QSize QtDialog::PixelSize() const {
  // The template's size, and at least a margin of a few units right of and below every
  // control (whose size the fonts may have grown).
  constexpr int kMargin = 5;
  QSize size(units_.X(template_.width), CaptionHeight() + units_.Y(template_.height));
  for (const auto& control : controls_) {
    const QRect geometry = control->Widget()->geometry();
    // QRect's right and bottom are the last pixel inside, hence the + 1. With 1.75 pixels to a
    // unit the margin is 9 pixels, so a control whose last column is 199 needs a dialog at least
    // 209 wide. Hidden controls count as well.
    size = size.expandedTo(QSize(geometry.right() + 1 + units_.X(kMargin),
                                 geometry.bottom() + 1 + units_.Y(kMargin)));
  }
  return size;
}

int QtDialog::ControlLeft(int id) const {
  const QtControl* control = Find(id);
  // An unknown id gives the full width, a position to the right of every control.
  return control ? control->Widget()->x() : PixelSize().width();
}

void QtDialog::ApplyColour(QtControl& control) {
  QWidget* widget = control.Widget();
  // Starts from the application's palette and not from the widget's present one, so a colour set
  // earlier disappears once the receiver no longer asks for it.
  QPalette palette = QApplication::palette(widget);
  // With the mask cleared, only the roles set below count as the widget's own; the others keep
  // following the palette it inherits.
  palette.setResolveMask(0);
  const bool display =
      control.Class() == ControlClass::Edit && (control.Template().style & kStyleDisabled) != 0;
  if (display) {
    // An edit the template disables is a display the program writes (a count, a number):
    // its text stays readable, on the window's colour.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::WindowText));
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Window));
  }
  if (const std::optional<Colour> colour = events_.TextColour(control.Id())) {
    const QColor text(colour->red, colour->green, colour->blue);
    // Kinds of widgets draw their text with different roles: edits and lists with Text, labels
    // with WindowText, push buttons with ButtonText. The disabled group is left out, so disabled
    // controls stay grey.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Text, text);
      palette.setColor(group, QPalette::WindowText, text);
      palette.setColor(group, QPalette::ButtonText, text);
    }
    // A display that shows a result (the settlement's results) is read in the result colour.
    if (display) palette.setColor(QPalette::Disabled, QPalette::Text, text);
  }
  // Only a change, so that the repaint it causes finds nothing to change.
  if (widget->palette() != palette) widget->setPalette(palette);
}

// Records the focus and reports the move; id 0 stands for no control. It doesn't touch the
// widgets, which is left to SetFocus or to Qt.
void QtDialog::MoveFocus(int id) {
  if (id == focused_) return;
  const int previous = focused_;
  // Set before the reports because a receiver may call SetFocus from within them. If focus goes
  // from 3 to 5 and the receiver answers the loss by choosing 7, the nested call reports 5 lost
  // and 7 gained; back here the focus is no longer 5, so no gain is reported for 5.
  focused_ = id;
  if (previous != 0) events_.OnFocusLost(previous, id);
  if (id != 0 && focused_ == id) events_.OnFocusGained(id, previous);
}

void QtDialog::SetFocus(int id) {
  if (id != 0 && id == focused_) {
    // Already the dialog's focus; the widget gets it back if the window lost it meanwhile.
    QWidget* widget = Find(id)->Widget();
    if (!widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Asking for no focus when there is none, or for an unknown id, changes nothing.
  if (id == focused_ || (id != 0 && Find(id) == nullptr)) return;
  const int previous = focused_;
  // The move is recorded and reported before the widget gets the focus. The FocusIn event that
  // follows then finds the id already in place, so the move isn't reported twice.
  MoveFocus(id);
  if (focused_ != id) return;  // the receiver moved it on, and that call placed the widget
  if (id != 0) {
    Find(id)->Widget()->setFocus(Qt::OtherFocusReason);
  } else if (QtControl* old = Find(previous)) {
    old->Widget()->clearFocus();
  }
}

void QtDialog::SetRedraw(bool on) {
  // Switching updates on again also makes Qt redraw the dialog, so changes made in between appear
  // together.
  setUpdatesEnabled(on);
}

// Qt has already toggled the clicked button, and without exclusive groups a second click would
// switch it off. Setting the whole group anew leaves the clicked one on and the others off. The
// receiver is told last, so it sees the group in its final state.
void QtDialog::ClickRadio(QtControl& radio) {
  for (const ControlTemplate& mate : GroupOf(template_, radio.Id())) {
    QtControl* other = Find(mate.id);
    if (other != nullptr && other->Class() == ControlClass::RadioButton) {
      other->SetChecked(other == &radio);
    }
  }
  events_.OnNotify(radio.Id(), Notification::Clicked);
}

void QtDialog::Notify(int id, Notification notification) {
  DeliverEvent([&] { events_.OnNotify(id, notification); });
}

// A true result keeps the event from the widget. Objects that belong to no control are passed to
// the base class.
bool QtDialog::eventFilter(QObject* watched, QEvent* event) {
  QtControl* control = ControlOf(watched);
  if (control == nullptr) return QWidget::eventFilter(watched, event);
  bool consumed = true;  // an event whose handling failed goes no further
  DeliverEvent([&] { consumed = FilterControlEvent(control, event); });
  return consumed || QWidget::eventFilter(watched, event);
}

bool QtDialog::FilterControlEvent(QtControl* control, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (auto* simple = dynamic_cast<SimpleComboBox*>(control->Widget());
          simple && simple->Edit()->hasFocus() &&
          (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        QListWidget* list = simple->List();
        if (list->count() > 0) {
          // With no current row (-1), both keys choose the first item: Down gives 0, and Up gives
          // -2, which is clamped to 0. Changing the row starts the list's handler, which fills the
          // edit and reports the choice; at either end the row stays the same and nothing is
          // reported.
          const int step = key->key() == Qt::Key_Down ? 1 : -1;
          list->setCurrentRow(std::clamp(list->currentRow() + step, 0, list->count() - 1));
        }
        return true;
      }
      // Only plain edits offer their characters to the receiver; other controls handle their keys
      // themselves.
      if (control->Class() != ControlClass::Edit) break;
      // Key combinations such as copy and paste go on to the widget and aren't treated as typing.
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
      const QList<uint> characters = key->text().toUcs4();
      // Keys without text, such as the arrows and Home, are left to the edit so that it can move
      // its cursor.
      if (characters.isEmpty()) break;
      const char32_t character = characters.front();
      if (character < 32 && character != kBackspace) break;
      if (character == 127) break;
      // The receiver returns true if it has dealt with the character. The key is consumed in both
      // cases, as the edit would otherwise insert it a second time.
      if (!events_.OnCharacter(control->Id(), character)) control->TypeCharacter(character);
      return true;
    }
    case QEvent::FocusIn:
      // Reports focus that Qt moved by a click or Tab. There's no matching case for FocusOut: the
      // record stays when the window loses the focus, so coming back to the same control reports
      // nothing.
      MoveFocus(control->Id());
      // A control that refused the focus (a result field) has passed it on already.
      if (focused_ != control->Id()) return true;
      break;
    case QEvent::Paint:
      // The colour is asked whenever the control is drawn, as the form's answer may have
      // changed since the control was last told to redraw.
      ApplyColour(*control);
      break;
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this event, so it must be handled here for
    // each press to be reported. The widget still gets the event afterwards.
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && control->IsEnabled()) {
        events_.OnLeftButtonDown(control->Id());
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace qvk
