#pragma once
// Dialogs as QWidgets, built from the same templates as the headless ones. Geometry in dialog
// units is converted through the metrics of the system's user-interface font. Key, focus and
// mouse events of every control are offered to the dialog's receiver before the widget acts
// on them.

#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/dialog.h"

class QLabel;

namespace qvk {

class MessageBoxService;
class QtDialog;

// A UTF-8 text of the program as a Qt string.
QString ToQString(std::string_view text);

// The font of all dialogs: the system's user-interface font, at least 9 points.
QFont DialogFont();

// Escape closes this window of its own (help, chart, comparison), as it closes a dialog.
void CloseOnEscape(QWidget& window);

// Pixels of dialog units in the dialog font.
struct DialogUnits {
  double horizontal = 1.5;  // pixels per horizontal unit
  double vertical = 2.0;    // pixels per vertical unit
  int X(int units) const;
  int Y(int units) const;
};
DialogUnits DialogUnitsOf(const QFont& font);

class QtControl final : public Control {
 public:
  QtControl(const ControlTemplate& controlTemplate, QWidget* widget, QtDialog& dialog);

  int Id() const override { return template_.id; }
  ControlClass Class() const override { return template_.controlClass; }
  std::string Text() const override;
  void SetText(std::string_view text) override;
  TextSelection Selection() const override;
  void SetSelection(TextSelection selection) override;
  void SetTextLimit(int characters) override;
  void TypeCharacter(char32_t character) override;
  void RunEditOperation(EditOperation operation) override;
  bool IsEnabled() const override;
  void SetEnabled(bool enabled) override;
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override;
  bool IsChecked() const override;
  void SetChecked(bool checked) override;
  void ClearItems() override;
  void AddItem(std::string_view text) override;
  int ItemCount() const override;
  std::string ItemText(int index) const override;
  int SelectedIndex() const override;
  void SetSelectedIndex(int index) override;
  void SetItemColour(int index, std::optional<Colour> colour) override;
  std::optional<Colour> ItemColour(int index) const override;
  void ShowDropDown(bool open) override;
  bool IsDroppedDown() const override;
  ScrollRange Range() const override;
  void SetRange(ScrollRange range) override;
  int Position() const override;
  void SetPosition(int position) override;
  void SetSize(int width, int height) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Redraw() override;

  QWidget* Widget() const { return widget_; }
  const ControlTemplate& Template() const { return template_; }
  // While the program changes the widget, its signals are no user actions.
  bool Quiet() const { return quiet_ > 0; }

 private:
  struct QuietScope;

  const ControlTemplate& template_;
  QWidget* widget_;
  QtDialog& dialog_;
  bool visible_;
  int quiet_ = 0;
  int width_;
  int height_;
};

class QtDialog final : public QWidget, public Dialog {
 public:
  QtDialog(const DialogTemplate& dialogTemplate, DialogEvents& events, MessageBoxService& messages,
           QWidget* parent);
  ~QtDialog() override;

  const DialogTemplate& Template() const override { return template_; }
  QtControl* Find(int id) override;
  const QtControl* Find(int id) const override;
  int FocusedId() const override { return focused_; }
  void SetFocus(int id) override;
  void SetRedraw(bool on) override;

  DialogEvents& Events() { return events_; }
  MessageBoxService& Messages() { return messages_; }
  const DialogUnits& Units() const { return units_; }
  // Pixel size of the whole dialog, and the left edge of a control in pixels.
  QSize PixelSize() const;
  int ControlLeft(int id) const;
  // The caption bar spans the part of the dialog the main window shows.
  void FitCaption(int visibleWidth) const;
  // Height of the dialog's own caption bar (0 without one).
  int CaptionHeight() const;

  // The control behind a widget, or nullptr.
  QtControl* ControlOf(const QObject* widget);
  // Applies the receiver's text colour to the control (at every paint).
  void ApplyColour(QtControl& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The event of a control, handed to the receiver; true when it goes no further.
  bool FilterControlEvent(QtControl* control, QEvent* event);
  void Notify(int id, Notification notification);
  void MoveFocus(int id);
  void ClickRadio(QtControl& radio);

  const DialogTemplate& template_;
  DialogEvents& events_;
  MessageBoxService& messages_;
  DialogUnits units_;
  QLabel* caption_ = nullptr;
  std::vector<std::unique_ptr<QtControl>> controls_;
  int focused_ = 0;
  friend class QtControl;
};

}  // namespace qvk
