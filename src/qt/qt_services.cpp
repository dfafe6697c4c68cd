/*
 * Gives the program its desktop surroundings: Qt's German texts, a style with a steady focus
 * frame, the window icon, message boxes, the wait cursor and the help window. Style and icon are
 * set on the application object, which must therefore exist first. A message box blocks until it
 * is answered and turns the clicked button into the program's own answer value. In the help window
 * every request becomes a URL of the scheme qvk; the browser asks for its content while loading,
 * and the page is built from the topic list at that moment. Links inside a page take the same way,
 * so back and forward work on topics too.
 */
#include "qt/qt_services.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "qt/qt_dialog.h"

namespace qvk {

namespace {

// None leaves the switch and shares the last return, which also gives a value outside the
// enumeration a defined result.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Without slashes after the scheme, the path of this URL is just "index", the name PageOf compares
// with.
const QString kIndexUrl = QStringLiteral("qvk:index");

// The icon of a message box: the style's, or where the desktop has no icon theme one drawn
// here, so that no box of the program appears without its sign.
QPixmap BoxIconPixmap(MessageIcon icon, const QStyle& style) {
  // The starting values are those of Information, so its case only breaks. Question replaces
  // picture and sign but keeps the blue.
  QStyle::StandardPixmap standard = QStyle::SP_MessageBoxInformation;
  QColor colour(30, 90, 190);
  QString sign = QStringLiteral("i");
  switch (icon) {
    case MessageIcon::None:
      return {};
    case MessageIcon::Information:
      break;
    case MessageIcon::Question:
      standard = QStyle::SP_MessageBoxQuestion;
      sign = QStringLiteral("?");
      break;
    case MessageIcon::Exclamation:
      standard = QStyle::SP_MessageBoxWarning;
      colour = QColor(230, 170, 0);
      sign = QStringLiteral("!");
      break;
    case MessageIcon::Stop:
      standard = QStyle::SP_MessageBoxCritical;
      colour = QColor(200, 30, 30);
      sign = QStringLiteral("\u00d7");
      break;
  }
  // A style that reports no size gets 32 pixels, since a drawing of size 0 would show nothing.
  const int metric = style.pixelMetric(QStyle::PM_MessageBoxIconSize);
  const int size = metric > 0 ? metric : 32;
  const QPixmap themed = style.standardIcon(standard).pixmap(size, size);
  if (!themed.isNull()) return themed;
  QPixmap drawn(size, size);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  // One pixel stays free on each side for the smoothed edge: at size 32 the circle runs from 1 to
  // 31.
  painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
  QFont font = QApplication::font();
  font.setBold(true);
  // Multiplied before it is divided, as 2 / 3 alone is 0 in integers: size 32 gives 64 / 3 = 21
  // pixels.
  font.setPixelSize(size * 2 / 3);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, sign);
  return drawn;
}

// The desktop's usual style, except that the focus frame is drawn whenever a control has the
// focus: the program moves the focus itself on Tab and the arrows, which the style would not
// count as a keyboard focus change.
class FocusFrameStyle final : public QProxyStyle {
 public:
  // The proxy takes ownership of the style created here.
  FocusFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // The base style is not asked for this element, so its own test for a keyboard focus change
    // never comes into play.
    if (element == PE_FrameFocusRect) {
      DrawFocusFrame(option->rect, option->palette, painter);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // The base draws first; the frame would otherwise disappear under the button's face.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
      DrawFocusFrame(subElementRect(SE_PushButtonFocusRect, option, widget), option->palette,
                     painter);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((option->state & State_HasFocus) == 0) return;
    // A combo box is framed around its text field only, leaving the arrow free; a scroll bar is
    // framed as a whole, one pixel inside its edge.
    if (control == CC_ComboBox) {
      DrawFocusFrame(subControlRect(control, option, SC_ComboBoxEditField, widget),
                     option->palette, painter);
    } else if (control == CC_ScrollBar) {
      DrawFocusFrame(option->rect.adjusted(1, 1, -1, -1), option->palette, painter);
    }
  }

 private:
  // Painter state is saved and restored because the caller goes on drawing with the same painter.
  static void DrawFocusFrame(const QRect& rect, const QPalette& palette, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DotLine));
    // A one-pixel pen paints one pixel beyond the width and height given to drawRect. A rectangle
    // 10 wide is therefore drawn as 9, which covers columns 0 to 9 and stays inside.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

}  // namespace

// Translator and style both pass to the application object. A translator whose catalogue cannot be
// loaded is deleted at once, and Qt's own texts then stay as they are.
void PrepareDesktop() {
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  QApplication::setStyle(new FocusFrameStyle);
}

void SetProgramIcon(std::span<const unsigned char> png) {
  QPixmap icon;
  // The format is named, so only PNG data is accepted. Bytes that cannot be decoded leave the
  // pixmap null, and the program then has an empty icon.
  icon.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG");
  QApplication::setWindowIcon(QIcon(icon));
}

MessageAnswer QtMessageBoxes::Show(std::string_view text, std::string_view caption,
                                   MessageIcon icon, MessageButtons buttons) {
  QString body = ToQString(text);
  // A form feed in a text separates paragraphs: "A\fB" shows A, an empty line and B.
  body.replace(QChar('\f'), QStringLiteral("\n\n"));
  QMessageBox box(BoxIcon(icon), ToQString(caption), body, QMessageBox::NoButton, owner_);
  if (icon != MessageIcon::None) box.setIconPixmap(BoxIconPixmap(icon, *box.style()));
  // The button texts are German whatever translations Qt has installed.
  struct ButtonText {
    MessageAnswer answer;
    const char* text;
    QMessageBox::ButtonRole role;
  };
  // The first entry becomes the default button, so the order matters here. Where a button stands
  // in the box is decided by its role and the style.
  std::vector<ButtonText> wanted;
  switch (buttons) {
    case MessageButtons::Ok:
      wanted = {{MessageAnswer::Ok, "OK", QMessageBox::AcceptRole}};
      break;
    case MessageButtons::OkCancel:
      wanted = {{MessageAnswer::Ok, "OK", QMessageBox::AcceptRole},
                {MessageAnswer::Cancel, "Abbrechen", QMessageBox::RejectRole}};
      break;
    case MessageButtons::YesNo:
      wanted = {{MessageAnswer::Yes, "Ja", QMessageBox::YesRole},
                {MessageAnswer::No, "Nein", QMessageBox::NoRole}};
      break;
    case MessageButtons::YesNoCancel:
      wanted = {{MessageAnswer::Yes, "Ja", QMessageBox::YesRole},
                {MessageAnswer::No, "Nein", QMessageBox::NoRole},
                {MessageAnswer::Cancel, "Abbrechen", QMessageBox::RejectRole}};
      break;
  }
  // Buttons are remembered by pointer, which is how the clicked one is found again. The box owns
  // them, so the pointers hold only as long as it does.
  std::vector<std::pair<QAbstractButton*, MessageAnswer>> answers;
  for (const ButtonText& button : wanted) {
    answers.emplace_back(box.addButton(QString::fromUtf8(button.text), button.role), button.answer);
  }
  // front() needs at least one entry: a new value of MessageButtons must get a case above. The
  // cast holds because addButton with a text and a role creates a QPushButton.
  box.setDefaultButton(static_cast<QPushButton*>(answers.front().first));
  // In the other sets Qt finds the button for Escape itself: the single one with the reject role,
  // or failing that the single one with the no role.
  if (buttons == MessageButtons::Ok) box.setEscapeButton(answers.front().first);
  box.exec();
  for (const auto& [button, answer] : answers) {
    if (box.clickedButton() == button) return answer;
  }
  // Closed without a button: the answer of Escape.
  return buttons == MessageButtons::Ok      ? MessageAnswer::Ok
         : buttons == MessageButtons::YesNo ? MessageAnswer::No
                                            : MessageAnswer::Cancel;
}

void QtMessageBoxes::Beep() {
  QApplication::beep();
}

// The override cursor belongs to the whole application and would outlast this object if it were
// still set.
QtCursor::~QtCursor() {
  if (hourglass_) QApplication::restoreOverrideCursor();
}

void QtCursor::SetCursor(Cursor cursor) {
  const bool hourglass = cursor == Cursor::Hourglass;
  // Qt stacks override cursors, so each one set needs exactly one restore. Asking for the
  // hourglass twice must push it once, or a single restore would leave the wait cursor standing.
  if (hourglass == hourglass_) return;
  hourglass_ = hourglass;
  // No events are processed here: a calculation must not be interrupted by a queued command.
  if (hourglass) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// Serves the qvk pages from memory by asking the viewer for them. It is a child of that viewer, so
// the reference stays valid while pages are loaded.
class QtHelpViewer::TopicBrowser final : public QTextBrowser {
 public:
  TopicBrowser(QtHelpViewer& viewer, QWidget* parent) : QTextBrowser(parent), viewer_(viewer) {}

  QVariant loadResource(int type, const QUrl& url) override {
    // Requests of another type or scheme, such as a picture named in a topic's body, take Qt's
    // usual way. For "qvk:12" the path handed on is "12".
    if (type != QTextDocument::HtmlResource || url.scheme() != QStringLiteral("qvk")) {
      return QTextBrowser::loadResource(type, url);
    }
    return viewer_.PageOf(url.path());
  }

 private:
  QtHelpViewer& viewer_;
};

// Builds a whole page for "index" or for a context number in decimal. Text that is no number
// converts to 0 and so finds the topic with context 0, if there is one, or else the page for a
// missing topic.
QString QtHelpViewer::PageOf(const QString& name) const {
  QString html = QStringLiteral("<html><body>");
  if (name == QStringLiteral("index")) {
    html += QStringLiteral("<h2>Hilfeindex</h2><p>Wählen Sie ein Thema:</p><ul>");
    // Pointers are sorted instead of the topics, which keep their order.
    std::vector<const HelpTopic*> sorted;
    for (const HelpTopic& topic : topics_) sorted.push_back(&topic);
    std::sort(sorted.begin(), sorted.end(), [](const HelpTopic* a, const HelpTopic* b) {
      return QString::localeAwareCompare(ToQString(a->title), ToQString(b->title)) < 0;
    });
    for (const HelpTopic* topic : sorted) {
      // The title is inserted last, so a percent sign followed by a digit in it is not taken for a
      // place marker. It is escaped because titles are plain text.
      html += QStringLiteral("<li><a href=\"qvk:%1\">%2</a></li>")
                  .arg(topic->context)
                  .arg(ToQString(topic->title).toHtmlEscaped());
    }
    html += QStringLiteral("</ul>");
  } else {
    const int context = name.toInt();
    const auto it = std::find_if(topics_.begin(), topics_.end(),
                                 [context](const HelpTopic& t) { return t.context == context; });
    if (it == topics_.end()) {
      html += QStringLiteral(
          "<h2>Thema nicht gefunden</h2><p>Zu diesem Punkt gibt es keine "
          "Hilfe. Sehen Sie im <a href=\"qvk:index\">Index</a> nach.</p>");
    } else {
      html += QStringLiteral("<h2>%1</h2>").arg(ToQString(it->title).toHtmlEscaped());
      // Unlike the title, the body goes in unescaped: it has to be HTML, and characters such as <
      // in its text must already be written as entities.
      html += ToQString(it->body);
      html += QStringLiteral("<hr><p><a href=\"qvk:index\">Zum Index</a></p>");
    }
  }
  return html + QStringLiteral("</body></html>");
}

QtHelpViewer::QtHelpViewer(std::span<const HelpTopic> topics, int helpOnHelpContext)
    : QWidget(nullptr, Qt::Window), topics_(topics), helpOnHelpContext_(helpOnHelpContext) {
  setWindowTitle(QStringLiteral("Zandorix-Hilfe"));
  // An open help window does not keep the application running once the other windows are closed,
  // and closing it does not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  browser_ = new TopicBrowser(*this, this);
  browser_->setOpenLinks(true);
  auto* indexButton = new QPushButton(QStringLiteral("&Index"), this);
  auto* backButton = new QPushButton(QStringLiteral("&Zurück"), this);
  auto* forwardButton = new QPushButton(QStringLiteral("&Vor"), this);
  auto* helpButton = new QPushButton(QStringLiteral("&Hilfe über Hilfe"), this);
  // There is no history yet. The browser's signals connected below switch both buttons on and off
  // as pages are visited.
  backButton->setEnabled(false);
  forwardButton->setEnabled(false);
  connect(indexButton, &QPushButton::clicked, this, [this] { ShowIndex(); });
  connect(helpButton, &QPushButton::clicked, this, [this] { ShowHelpOnHelp(); });
  connect(backButton, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forwardButton, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forwardButton, &QPushButton::setEnabled);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {indexButton, backButton, forwardButton, helpButton}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  CloseOnEscape(*this);
  resize(520, 460);
}

QTextBrowser& QtHelpViewer::Browser() {
  return *browser_;
}

void QtHelpViewer::Open(const QUrl& url) {
  // The type is named because loadResource answers qvk URLs only when HTML is asked for.
  browser_->setSource(url, QTextDocument::HtmlResource);
  show();
  // The window may be open already but covered by others, where show alone would change nothing.
  raise();
  activateWindow();
}

// Context 12 opens "qvk:12". An unknown number still opens the window, with a page that leads to
// the index.
void QtHelpViewer::ShowContext(int context) {
  Open(QUrl(QStringLiteral("qvk:%1").arg(context)));
}

void QtHelpViewer::ShowIndex() {
  Open(QUrl(kIndexUrl));
}

void QtHelpViewer::ShowHelpOnHelp() {
  ShowContext(helpOnHelpContext_);
}

}  // namespace qvk
