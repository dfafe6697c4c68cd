/*
 * HeadlessPlatform is the shared centre: it creates the dialogs and hands itself to them, and
 * their controls use it for beeps and the clipboard. A dialog owns its controls but only refers to
 * its template, its event receiver and the platform, so these must outlive it. Calls from the
 * program arrive through the overridden interface methods, and the additional accessors read back
 * the state and the records they leave. HeadlessHost is independent of the platform and keeps its
 * own record in the role of the main window.
 */
#pragma once
// The platform without a display: dialogs are in-memory control trees that follow the rules of
// the original dialog manager (tab order, radio groups, caret insertion, a focus that moves and
// notifies); message boxes are recorded and answered from a script. Tests and the command-line
// program drive forms through it.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/analysis_service.h"
#include "platform/dialog.h"
#include "platform/services.h"

namespace qvk {

class HeadlessPlatform;

// One type stands for every kind of control. Methods that suit only some kinds, such as SetChecked
// or SetRange, do nothing when Class() does not fit.
class HeadlessControl final : public Control {
 public:
  // Takes the starting text, size, enabled and visible state from the template, and keeps a
  // reference to it rather than a copy.
  HeadlessControl(const ControlTemplate& controlTemplate, HeadlessPlatform& platform);

  int Id() const override { return template_.id; }
  ControlClass Class() const override { return template_.controlClass; }
  std::string Text() const override;
  void SetText(std::string_view text) override;
  TextSelection Selection() const override { return selection_; }
  void SetSelection(TextSelection selection) override;
  // Does not shorten text that is already longer; it only restricts later typing and pasting.
  void SetTextLimit(int characters) override { limit_ = characters; }
  void TypeCharacter(char32_t character) override;
  void RunEditOperation(EditOperation operation) override;
  bool IsEnabled() const override { return enabled_; }
  // Changes the flag only. A focused control keeps the focus, and SetText or TypeCharacter still
  // work; UserDriver is what refuses clicks on a disabled or hidden control.
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool IsChecked() const override { return checked_; }
  void SetChecked(bool checked) override;
  void ClearItems() override;
  void AddItem(std::string_view text) override;
  int ItemCount() const override { return static_cast<int>(items_.size()); }
  std::string ItemText(int index) const override;
  int SelectedIndex() const override { return selected_; }
  void SetSelectedIndex(int index) override;
  void SetItemColour(int index, std::optional<Colour> colour) override;
  std::optional<Colour> ItemColour(int index) const override;
  void ShowDropDown(bool open) override;
  bool IsDroppedDown() const override { return droppedDown_; }
  ScrollRange Range() const override { return range_; }
  void SetRange(ScrollRange range) override;
  int Position() const override { return position_; }
  void SetPosition(int position) override;
  void SetSize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Nothing is drawn; the count shows how often a redraw was asked for.
  void Redraw() override { ++redrawCount_; }

  int TextLimit() const { return limit_; }
  // An edit, or a combo box with an edit field (kStyleSimpleCombo): it takes typed text.
  bool HasEditField() const;
  int RedrawCount() const { return redrawCount_; }
  const ControlTemplate& Template() const { return template_; }

 private:
  void ReplaceSelection(const std::u32string& replacement);

  const ControlTemplate& template_;
  HeadlessPlatform& platform_;
  // Decoded text with one element per character, so selection positions and the limit count
  // characters and not UTF-8 bytes.
  std::u32string text_;
  // The text before the last edit; Undo exchanges it with text_.
  std::u32string undoText_;
  TextSelection selection_;
  int limit_ = 30000;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  std::vector<std::string> items_;
  // Runs parallel to items_, one slot per item, empty for no colour of its own. Whatever adds or
  // removes items must change both.
  std::vector<std::optional<Colour>> itemColours_;
  // -1 when nothing is selected, otherwise a valid index into items_.
  int selected_ = -1;
  bool droppedDown_ = false;
  ScrollRange range_{0, 100};
  int position_ = 0;
  int redrawCount_ = 0;
  // Width and height have no default here; the constructor must set them.
  int width_;
  int height_;
};

// Does not act on input by itself. A driver changes the controls and calls Events(); SetFocus is
// the one method here that notifies the receiver.
class HeadlessDialog final : public Dialog {
 public:
  HeadlessDialog(const DialogTemplate& dialogTemplate, DialogEvents& events,
                 HeadlessPlatform& platform);

  const DialogTemplate& Template() const override { return template_; }
  // Returns the headless type, so callers reach extras such as HasEditField without a cast. The
  // first control with the id wins; nullptr when there is none.
  HeadlessControl* Find(int id) override;
  const HeadlessControl* Find(int id) const override;
  int FocusedId() const override { return focused_; }
  void SetFocus(int id) override;
  void SetRedraw(bool on) override { redrawOn_ = on; }

  bool RedrawOn() const { return redrawOn_; }
  DialogEvents& Events() { return events_; }

 private:
  const DialogTemplate& template_;
  DialogEvents& events_;
  // Filled once by the constructor, so pointers from Find stay valid until the dialog is
  // destroyed.
  std::vector<std::unique_ptr<HeadlessControl>> controls_;
  // 0 means that no control has the focus, so a control with id 0 could not be told from that
  // state.
  int focused_ = 0;
  bool redrawOn_ = true;
};

// Holds copies of text and caption, because the views passed to Show need not outlive the call.
// `answer` is the one that was returned.
struct RecordedMessage {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  MessageAnswer answer = MessageAnswer::Ok;
};

enum class HelpRequestKind { Context, Index, HelpOnHelp };
struct HelpRequest {
  HelpRequestKind kind = HelpRequestKind::Context;
  // Only a Context request carries a number; the other kinds store 0.
  int context = 0;
  friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

enum class AnalysisRequestKind { Chart, ModelComparison };
// Keeps its own AnalysisSubject object, not a reference to the one passed in.
struct AnalysisRequest {
  AnalysisRequestKind kind = AnalysisRequestKind::Chart;
  AnalysisSubject subject;
};

// One object implements all five interfaces, so a single instance holds the complete record of a
// run.
class HeadlessPlatform final : public DialogFactory,
                               public MessageBoxService,
                               public HelpService,
                               public CursorService,
                               public AnalysisService {
 public:
  std::unique_ptr<Dialog> CreateDialog(const DialogTemplate& dialogTemplate,
                                       DialogEvents& events) override;
  // The dialog made last, or nullptr.
  HeadlessDialog* LastDialog() const { return lastDialog_; }

  // Answers the next message box with the next scripted answer; without one the first button
  // (OK or Yes) is pressed.
  MessageAnswer Show(std::string_view text, std::string_view caption, MessageIcon icon,
                     MessageButtons buttons) override;
  void Beep() override { ++beeps_; }
  void ScriptAnswer(MessageAnswer answer) { script_.push_back(answer); }
  const std::vector<RecordedMessage>& Messages() const { return messages_; }
  // Drops the record only; scripted answers still waiting and the beep count stay.
  void ClearMessages() { messages_.clear(); }
  int Beeps() const { return beeps_; }

  void ShowContext(int context) override;
  void ShowIndex() override;
  void ShowHelpOnHelp() override;
  const std::vector<HelpRequest>& HelpRequests() const { return helpRequests_; }

  void SetCursor(Cursor cursor) override;
  Cursor CurrentCursor() const { return cursor_; }
  // Every cursor change since the start, in order.
  const std::vector<Cursor>& CursorHistory() const { return cursorHistory_; }

  // A writable reference to UTF-8 text: a caller can fill it before a Paste or read it after a
  // Copy or Cut.
  std::string& Clipboard() { return clipboard_; }

  // The chart and comparison windows asked for, in order.
  void ShowChart(const AnalysisSubject& subject) override {
    analysisRequests_.push_back({AnalysisRequestKind::Chart, subject});
  }
  void ShowModelComparison(const AnalysisSubject& subject) override {
    analysisRequests_.push_back({AnalysisRequestKind::ModelComparison, subject});
  }
  const std::vector<AnalysisRequest>& AnalysisRequests() const { return analysisRequests_; }

  // The four references all name this object, so the platform must outlive whatever uses them.
  // AnalysisService is not among them and has to be passed separately.
  PlatformServices Services() { return {*this, *this, *this, *this}; }

 private:
  HeadlessDialog* lastDialog_ = nullptr;
  // Used up from the front, one answer per message box.
  std::deque<MessageAnswer> script_;
  std::vector<RecordedMessage> messages_;
  int beeps_ = 0;
  std::vector<HelpRequest> helpRequests_;
  Cursor cursor_ = Cursor::Arrow;
  std::vector<Cursor> cursorHistory_;
  std::string clipboard_;
  std::vector<AnalysisRequest> analysisRequests_;
};

// A main window that only records what a form asks of it.
class HeadlessHost final : public HostWindow {
 public:
  // The arguments of one FitToForm call; equality lets a whole call be compared at once.
  struct Fit {
    bool cut = false;
    bool redraw = false;
    int controlId = 0;
    friend bool operator==(const Fit&, const Fit&) = default;
  };

  void FitToForm(bool cut, bool redraw, int controlId) override;
  void SetInstrumentTitle(std::string_view title) override { title_ = title; }
  void CheckModuleMenuItem(int command, bool checked) override { menuChecks_[command] = checked; }
  // Only queues the command. Nothing runs until a caller fetches it with TakePostedCommand and
  // passes it on.
  void PostCommand(int command) override { posted_.push_back(command); }
  bool IsSmallScreen() const override { return smallScreen_; }
  void ShowHint(std::string_view hint) override { hint_ = hint; }
  const std::string& Hint() const { return hint_; }

  void SetSmallScreen(bool small) { smallScreen_ = small; }
  const std::vector<Fit>& Fits() const { return fits_; }
  const std::string& Title() const { return title_; }
  bool IsModuleChecked(int command) const;
  // Takes the oldest posted command; 0 when none is queued.
  int TakePostedCommand();

 private:
  std::vector<Fit> fits_;
  std::string title_;
  // Holds only commands that were set at least once.
  std::map<int, bool> menuChecks_;
  std::deque<int> posted_;
  bool smallScreen_ = false;
  std::string hint_;
};

}  // namespace qvk
