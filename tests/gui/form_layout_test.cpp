// Every form of the form table on the desktop, filled with the widest texts its controls hold:
// nothing is cut. One picture of each form so filled, its sensitivities shown.

#include <QAbstractButton>
#include <QLabel>
#include <QStyleOptionFrame>

#include "desktop_fixture.h"

namespace qvk {
namespace {

// The widest texts: a real field holds 14 characters, a sensitivity 10, a day count of valid
// dates runs to 250 years.
const QString kWidestReal = QStringLiteral("99999999999,00");
const QString kWidestDate = QStringLiteral("24.12.2026");
const QString kWidestSensitivity = QStringLiteral("-9999,9999");
const QString kWidestDayCount = QStringLiteral("91312 Tage");
constexpr int kSensitivityCount = 6;  // Delta .. Omega

// The pixels a line edit has for its text (the contents less the edit's own margins, one
// pixel for the cursor).
int TextRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

int Advance(const QWidget& widget, const QString& text) {
  return QFontMetrics(widget.font()).horizontalAdvance(text);
}

class FormLayout : public DesktopTest {};

TEST_F(FormLayout, EveryFormShowsItsWidestTextsWhole) {
  frame_ = std::make_unique<QtFrame>(platform_);
  frame_->show();
  HeadlessHost host;
  const PlatformServices services{frame_->Dialogs(), platform_, platform_, platform_};
  for (const FormEntry& entry : InstrumentFormTable()) {
    // A resource that serves two modules is named with the module of the form.
    QString name = QString::fromUtf8(entry.resourceName.data(),
                                     static_cast<qsizetype>(entry.resourceName.size()));
    if (entry.module != kEveryModule) name += QStringLiteral("_%1").arg(entry.module);
    SCOPED_TRACE(name.toStdString());
    state_.Reset(kToday);
    FormPtr form = entry.construct({services, host, state_});
    form->Create();
    auto& dialog = dynamic_cast<QtDialog&>(form->GetDialog());
    const FormDescription& description = form->Description();

    for (const FieldDefinition& field : description.fields) {
      const bool real =
          field.fieldClass == FieldClass::Real || field.fieldClass == FieldClass::Dividend;
      if (!real && field.fieldClass != FieldClass::Date) continue;
      auto* edit = qobject_cast<QLineEdit*>(dialog.Find(field.id)->Widget());
      ASSERT_NE(edit, nullptr) << field.id;
      // Date fields stand in the columns of the real fields and are as wide.
      EXPECT_LE(Advance(*edit, kWidestReal), TextRoom(*edit)) << field.id;
      edit->setText(real ? kWidestReal : kWidestDate);
      edit->setCursorPosition(0);
    }

    for (const DayCountDisplay& count : description.dayCounts) {
      auto* label = qobject_cast<QLabel*>(dialog.Find(count.displayId)->Widget());
      ASSERT_NE(label, nullptr) << count.displayId;
      EXPECT_LE(Advance(*label, kWidestDayCount), label->contentsRect().width()) << count.displayId;
      // Beside its later date, on its row.
      const QWidget* later = dialog.Find(count.toDateId)->Widget();
      EXPECT_GE(label->x(), later->x() + later->width()) << count.displayId;
      EXPECT_LE(std::abs(label->geometry().center().y() - later->geometry().center().y()), 2)
          << count.displayId;
      label->setText(kWidestDayCount);
    }

    for (int i = 0; i < kSensitivityCount; ++i) {
      if (Control* caption = dialog.Find(kFirstSensitivityCaptionId + i)) caption->SetVisible(true);
      if (Control* value = dialog.Find(kFirstSensitivityValueId + i)) {
        value->SetVisible(true);
        value->SetText(kWidestSensitivity.toStdString());
      }
    }

    // Captions: whole, in the lines the template gives them; a sensitivity caption keeps a
    // gap to its value box.
    for (const ControlTemplate& control : description.dialog.controls) {
      QWidget* widget = dialog.Find(control.id)->Widget();
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty()) continue;
        if (control.height > 10) {
          EXPECT_LE(label->heightForWidth(label->width()), label->height())
              << control.id << " " << label->text().toStdString();
          continue;
        }
        const bool sensitivity = control.id >= kFirstSensitivityCaptionId &&
                                 control.id < kFirstSensitivityCaptionId + kSensitivityCount;
        const int gap = sensitivity ? QFontMetrics(label->font()).averageCharWidth() : 0;
        EXPECT_LE(Advance(*label, label->text()) + gap, label->contentsRect().width())
            << control.id << " " << label->text().toStdString();
      } else if (control.controlClass == ControlClass::CheckBox ||
                 control.controlClass == ControlClass::RadioButton) {
        const bool radio = control.controlClass == ControlClass::RadioButton;
        const QStyle& style = *widget->style();
        const int indicator = style.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                      : QStyle::PM_IndicatorWidth) +
                              style.pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                      : QStyle::PM_CheckBoxLabelSpacing);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        EXPECT_LE(indicator + Advance(*button, button->text()), button->width())
            << control.id << " " << button->text().toStdString();
      }
    }

    QTest::qWait(20);
    SavePicture(dialog.grab().toImage(), ("layout_" + name).toUtf8().constData());
  }
}

}  // namespace
}  // namespace qvk
