// qvk-calc: values books of instruments on the command line, through the same instrument
// definitions the forms use. See "qvk-calc --help" and the manual page qvk-calc(1).

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/qvk-calc/options.h"
#include "app/qvk-calc/run.h"
#include "engine/calendar.h"
#include "engine/number_text.h"
#include "platform/system_locale.h"
#include "shell/instrument_forms.h"

namespace {

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// --gerundet: the decimals of the result field of the kind's form.
int FormDecimals(const qvk::InstrumentDefinition& definition, std::uint8_t calcMode) {
  return qvk::FormResultDecimals(definition.module, definition.kind, calcMode)
      .value_or(qvk::calc::kSensitivityDecimals);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace qvk::calc;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  switch (parsed.action) {
    case ParsedCommandLine::Action::Help:
      Write(stdout, HelpText());
      return kExitValued;
    case ParsedCommandLine::Action::Version:
      Write(stdout, VersionText());
      return kExitValued;
    case ParsedCommandLine::Action::UsageError:
      Write(stderr, "qvk-calc: " + parsed.error + "\n" + UsageHint());
      return kExitUsageOrFile;
    case ParsedCommandLine::Action::Run:
      break;
  }
  // The decimal separator and the date pattern of the user, as the desktop program reads them.
  const qvk::LocaleSettings locale = qvk::ReadLocaleSettings();
  qvk::InitCalendar(locale, qvk::Today());
  qvk::InitNumberText(locale);

  const Sinks sinks{[](std::string_view text) { Write(stdout, text); },
                    [](std::string_view text) {
                      std::fflush(stdout);  // rows and messages in the order they arose
                      Write(stderr, text);
                    }};
  const int status = RunBook(parsed.options, sinks, &FormDecimals);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    Write(stderr, "qvk-calc: Die Ausgabe konnte nicht geschrieben werden.\n");
    return kExitUsageOrFile;
  }
  return status;
}
