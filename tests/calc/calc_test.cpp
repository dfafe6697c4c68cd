// qvk-calc's pieces in-process: every fixture instrument valued as the instruments layer values
// it (bit for bit) and as its form shows it (rounded); the settings, the rows of each format,
// a kind that computes all its modes, and the command line.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <span>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/qvk-calc/book_source.h"
#include "app/qvk-calc/options.h"
#include "app/qvk-calc/output.h"
#include "app/qvk-calc/valuation.h"
#include "engine/calculation_guard.h"
#include "engine/number_text.h"
#include "instruments/currency_option.h"
#include "instruments/stock_option.h"
#include "resources/string_table.h"
#include "shell/instrument_forms.h"
#include "state/instrument_codes.h"
#include "windows/form_host.h"

namespace qvk::calc {
namespace {

// Tests the calculator from reading a book to writing a row. Fixture files are read into entries,
// each entry is valued under a set of settings, and the result is held against a direct call of
// the instruments layer, bit for bit, and against the text the matching form shows. The other
// tests build states, rows and a small made-up instrument by hand, to pin the choice of model, the
// guarding of each mode, the exact text of each format and the parsing of arguments. The tests on
// the fixture class run with a fixed date and German number text, which their expected values rely
// on; the command-line test needs neither.
const std::string kFixtures = QVK_CALC_FIXTURES;

class CalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The date has to be fixed first, because InitCalendar on the next line is given Today().
    FixToday(DateToDayNumber(24, 12, 2026));
    InitCalendar(kGermanLocale, Today());
    InitNumberText(kGermanLocale);
  }
  void TearDown() override {
    FixToday(kNoDate);
    // Number text is global state: without this, the German decimal comma would carry over into
    // tests that run later in the same process.
    InitNumberText(LocaleSettings{});
  }

  // Reads a whole fixture file into a list. The checks are EXPECT and not ASSERT because a gtest
  // ASSERT can only be used in a function returning void; a book that does not open therefore
  // fails the test and gives an empty list.
  static std::vector<BookEntry> Entries(const std::string& file) {
    OpenedBook book = OpenBook(kFixtures + "/" + file, Today());
    EXPECT_TRUE(book.source) << file << ": " << book.error;
    std::vector<BookEntry> entries;
    if (!book.source) return entries;
    BookEntry entry;
    while (book.source->Next(entry)) {
      // Prepare completes the entry before it is stored. The same entry variable is filled again
      // on each pass, so the list keeps a copy.
      book.source->Prepare(entry);
      entries.push_back(entry);
    }
    // Asked only after the loop, so that a reading problem fails the test instead of passing as a
    // shorter list.
    EXPECT_EQ(book.source->Problem(), "") << file;
    return entries;
  }
};

// Comparing the bits is stricter than comparing doubles: 0.0 and -0.0 differ, and a NaN equals
// itself if its bits are the same.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The form of the program that shows the kind.
FormConstructor FormOf(std::uint8_t module, std::uint8_t kind) {
  // Each form in the table is built without a window just to read its description. The constructor
  // is returned and not the form, since the form was built on these locals, which end with the
  // function. The result is null if no form shows the kind.
  HeadlessPlatform platform;
  HeadlessHost host;
  InstrumentState state;
  for (const FormEntry& entry : InstrumentFormTable()) {
    const FormPtr form = entry.construct({platform.Services(), host, state});
    if (form->Description().module == module && form->Description().kind == kind) {
      return entry.construct;
    }
  }
  return nullptr;
}

TEST_F(CalcTest, EveryFixtureInstrumentIsTheLayersValueAndWhatItsFormShows) {
  struct Fixture {
    std::string file;
    ValuationSettings settings;
  };
  const DayNumber november1991 = DateToDayNumber(10, 11, 1991);
  const DayNumber march1993 = DateToDayNumber(1, 3, 1993);
  // The settings are, in order, calculation date, model, number of steps and the two switches for
  // sensitivities and model comparison. An empty model or step count asks for nothing special; the
  // last file is valued with no settings at all.
  const Fixture fixtures[] = {
      {"aktien_option.txt", {november1991, {}, 55, false, false}},
      {"aktien_future.txt", {november1991, {}, {}, false, false}},
      {"aktien_oof.txt", {november1991, {}, {}, false, false}},
      {"renten_oof.txt", {november1991, {}, {}, false, false}},
      {"waren_oof.txt", {november1991, {}, {}, false, false}},
      {"devisen_oof.txt", {november1991, {}, {}, false, false}},
      {"renten_option.txt", {march1993, {}, {}, false, false}},
      {"renten_future.txt", {march1993, {}, {}, false, false}},
      {"renten_future_fa.txt", {march1993, {}, {}, false, false}},
      {"waren_option.txt", {march1993, {}, {}, false, false}},
      {"waren_future.txt", {march1993, {}, {}, false, false}},
      {"devisen_option.txt", {march1993, {}, {}, false, false}},
      {"devisen_future.txt", {march1993, {}, {}, false, false}},
      {"devisen_terminkurs.txt", {march1993, {}, {}, false, false}},
      {"qvkdaten.qvk", {}},
  };
  // Neither sensitivities nor rounding, so Number() writes the full precision that the read-back
  // below depends on.
  const RowWriter csv(OutputFormat::Csv, false, false);
  int valued = 0;
  std::set<const InstrumentDefinition*> kinds;
  for (const Fixture& fixture : fixtures) {
    for (const BookEntry& entry : Entries(fixture.file)) {
      SCOPED_TRACE(fixture.file + ":" + std::to_string(entry.line) + " " + entry.title);
      const std::vector<ValuedRow> rows = ValueEntry(entry, fixture.settings);
      // With the model comparison off, an entry gives exactly one row.
      ASSERT_EQ(rows.size(), 1u);
      const ValuedRow& row = rows[0];
      // An ordinary kind computes the one mode its entry asks for; a kind that computes all its
      // modes may bring several results.
      if (!row.Failed() && !row.definition->computesAllModes) {
        ASSERT_EQ(row.results.size(), 1u);
      }
      // A failed row has no value to compare. It also adds nothing to the count or to the kinds
      // seen, so the two checks after the loop notice when too much fails.
      if (row.Failed()) continue;
      InstrumentState state = entry.state;
      const InstrumentDefinition& definition = *FindInstrument(state.module, state.kind);
      // The same settings ValueEntry was given, applied to a copy, so that the direct calculation
      // and the form start from the state the row was computed from.
      ApplySettings(definition, fixture.settings, state);
      kinds.insert(&definition);

      // The form, loaded with the state; the model as the user chooses it (the form's list
      // starts at its first model).
      BasicFormHost form(FormOf(state.module, state.kind), Today());
      // The order matters: the old form is dropped, the state replaced, and only then does Build()
      // make the form that is read below. The model is chosen between Build() and Start(), so that
      // it is in place when the form starts.
      form.form.reset();
      form.state = state;
      form.Build();
      const FormDescription& description = form.form->Description();
      if (!row.model.empty()) form.user->Choose(description.modelComboId, row.model);
      form.Start();
      EXPECT_TRUE(form.Messages().empty());

      for (const ModeResult& result : row.results) {
        ASSERT_TRUE(result.value);
        const double value = *result.value;
        // The layer, called directly on the state as the settings make it.
        double direct = 0.0;
        // Run returns false when the calculation fails, which would leave direct without a result
        // to compare.
        ASSERT_TRUE(CalculationGuard::Run(
            [&] { return CalculateMode(definition, state, result.mode->calcMode); }, direct));
        EXPECT_EQ(Bits(value), Bits(direct));

        // The text of the row reads back as the same double.
        std::string text = csv.Number(value, 0);
        // std::from_chars accepts only a point, whatever the locale, so "25,375" has to become
        // "25.375" first.
        if (text.find(',') != std::string::npos) text.replace(text.find(','), 1, ".");
        double read = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        EXPECT_EQ(Bits(read), Bits(value));

        // The form shows the value rounded to its field's decimals, the decimals of
        // --gerundet. (The settlement form opens without a calculation date, so it shows no
        // repo rate.)
        const std::optional<int> decimals =
            FormResultDecimals(state.module, state.kind, result.mode->calcMode);
        ASSERT_TRUE(decimals);
        // A form lists its modes in two places, and both are searched for the one that was
        // computed.
        for (const std::span<const ModeSpec> modes : {description.modes, description.results}) {
          for (const ModeSpec& mode : modes) {
            if (mode.calcMode != result.mode->calcMode) continue;
            // Only a kind that computes all its modes may leave a field empty; for the others an
            // empty field fails the comparison below.
            if (definition.computesAllModes && form.Text(mode.resultFieldId).empty()) continue;
            EXPECT_EQ(form.Text(mode.resultFieldId), FormatReal(value, *decimals));
            ++valued;
          }
        }
      }
    }
  }
  // Counts the form fields compared, so that skipped rows or fields cannot let the test pass
  // without checking anything. A change to the fixture files may change this number.
  EXPECT_EQ(valued, 48);
  // Every kind with an import mask has a fixture file.
  for (const InstrumentDefinition* definition : AllInstruments()) {
    if (definition->importMask.empty()) continue;
    // A kind counts only if at least one of its rows was valued without failing.
    EXPECT_TRUE(kinds.count(definition)) << kModules[definition->module].name << " "
                                         << definition->importKindName;
  }
}

TEST_F(CalcTest, SettingsChooseDateStepsAndModelWhereTheKindOffersIt) {
  InstrumentState state;
  state.Reset(Today());
  const InstrumentDefinition& stock = stock_option::Definition();
  ValuationSettings settings{DateToDayNumber(2, 1, 1997), stock_option::kApproximation, 40,
                             false, false};
  ApplySettings(stock, settings, state);
  EXPECT_EQ(state.calculationDate, DateToDayNumber(2, 1, 1997));
  EXPECT_EQ(state.iterations, 40);
  EXPECT_EQ(state.model, stock_option::kApproximation);

  // A european option keeps its closed form, as its form has it.
  state.exerciseStyle = 1;
  // Asks for the binomial model on purpose: the Black/Scholes result can then only come from the
  // exercise style overruling the setting.
  settings.model = stock_option::kBinomial;
  ApplySettings(stock, settings, state);
  EXPECT_EQ(state.model, stock_option::kBlackScholes);

  // A currency option offers no binomial model: an american one keeps the approximation.
  state.Reset(Today());
  state.module = kCurrencyModule;
  state.model = currency_option::kApproximation;
  // The settings still ask for the stock option's binomial model, which has to be ignored here and
  // leave the state's own model alone.
  ApplySettings(currency_option::Definition(), settings, state);
  EXPECT_EQ(state.model, currency_option::kApproximation);
  settings.model = currency_option::kGarmanKohlhagen;
  ApplySettings(currency_option::Definition(), settings, state);
  EXPECT_EQ(state.model, currency_option::kGarmanKohlhagen);
}

TEST_F(CalcTest, TheModelComparisonValuesEveryModelWithTheSensitivitiesOfEach) {
  const std::vector<BookEntry> entries = Entries("aktien_put.txt");
  ASSERT_EQ(entries.size(), 1u);
  // No model is named, since the comparison runs through all of them; both switches are on.
  ValuationSettings settings{DateToDayNumber(10, 11, 1991), {}, 55, true, true};
  const std::vector<ValuedRow> rows = ValueEntry(entries[0], settings);
  ASSERT_EQ(rows.size(), stock_option::Definition().models.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ModelDefinition& model = stock_option::Definition().models[i];
    EXPECT_EQ(rows[i].model, model.name);
    InstrumentState state = entries[0].state;
    ApplySettings(stock_option::Definition(), settings, state);
    // Set after ApplySettings, which can itself change the model and would otherwise overwrite
    // this one.
    state.model = model.code;
    EXPECT_EQ(Bits(*rows[i].results[0].value),
              Bits(CalculateMode(stock_option::Definition(), state, 0)));
    Sensitivities direct;
    CalculateSensitivities(stock_option::Definition(), state, direct);
    ASSERT_TRUE(rows[i].sensitivities);
    EXPECT_EQ(Bits(rows[i].sensitivities->delta), Bits(direct.delta));
    EXPECT_EQ(Bits(rows[i].sensitivities->omega), Bits(direct.omega));
  }
}

// A kind that computes every mode in one Start (the settlement form): each mode under its own
// guard, a mode whose inputs are not given left empty, a failure named by its message.
namespace all_modes {
constexpr RealSlot kFirst{0}, kSecond{1}, kThird{2}, kInput{9};
// The 2 is the number of the message the test below expects when this input is empty.
constexpr InputDefinition kInputs[] = {{kInput, 2, true}};
constexpr ModeDefinition kModes[] = {{0, kFirst, Unit::Amount, false, "Erstes"},
                                     {1, kSecond, Unit::Amount, false, "Zweites"},
                                     {2, kThird, Unit::Percent, false, "Drittes"}};
// With an input of 4, mode 0 gives 4 * 1 = 4, mode 1 would give 8, and mode 2 throws.
double Calculate(const InstrumentState& state, std::uint8_t calcMode) {
  if (calcMode == 2) throw CalculationError("fails");
  return kInput.Of(state) * (calcMode + 1);
}
// Mode 1 counts as not given, so its 8 must not show up in the row.
bool Given(const InstrumentState&, std::uint8_t calcMode) { return calcMode != 1; }
// The null entries leave out the optional steps, so valuing this kind also shows that it manages
// without a check, a model loader or sensitivities.
constexpr InstrumentDefinition kDefinition{.module = 1,
                                           .kind = 5,
                                           .name = "Abrechnung",
                                           .inputs = kInputs,
                                           .modes = kModes,
                                           .models = {},
                                           .computesAllModes = true,
                                           .loadModel = nullptr,
                                           .modeGiven = &Given,
                                           .check = nullptr,
                                           .calculate = &Calculate,
                                           .sensitivities = nullptr,
                                           .searchRange = nullptr,
                                           .importMask = {},
                                           .importKindName = {}};
}  // namespace all_modes

TEST_F(CalcTest, AKindThatComputesAllModesGivesEachResultUnderItsOwnGuard) {
  InstrumentState state;
  state.Reset(Today());
  all_modes::kInput.Of(state) = 4.0;
  // The last argument asks for sensitivities, although the kind has no function for them.
  const ValuedRow row = ValueInModel(all_modes::kDefinition, state, true);
  ASSERT_EQ(row.results.size(), 3u);
  EXPECT_EQ(row.results[0].value, 4.0);
  EXPECT_FALSE(row.results[1].value);  // not given
  EXPECT_FALSE(row.results[2].value);  // failed
  // The row carries the general text for a calculation error, not the "fails" that was thrown. The
  // failure of mode 2 leaves the value of mode 0 standing.
  EXPECT_EQ(row.message, MessageText(kCalculationErrorString));
  EXPECT_FALSE(row.sensitivities);  // the kind has none

  // The kind has no check function, so this message comes from the definition of its input.
  all_modes::kInput.Of(state) = kEmptyReal;
  EXPECT_EQ(ValueInModel(all_modes::kDefinition, state, false).message, MessageText(2));
}

TEST_F(CalcTest, RowsOfEachFormat) {
  BookEntry entry;
  entry.line = 7;
  // One title with a special character for each format: CSV quotes the field and doubles its
  // quotes, TSV turns the tab into a space and leaves the quotes, JSON escapes both.
  entry.title = "A;\"B\"\tC";
  entry.state.Reset(Today());
  ValuedRow row;
  row.definition = &stock_option::Definition();
  row.model = "Black/Scholes-Modell";
  row.results.push_back({&stock_option::Definition().modes[2], 25.375});
  // The members are not in the order of the columns: 3.0 is rho, which the rows show after theta
  // (-1.5e-7) and vega (2.0).
  row.sensitivities = Sensitivities{0.5, 0.25, 3.0, -1.5e-7, 2.0, 4.0};

  struct Case {
    OutputFormat format;
    bool rounded;
    std::string row;
  };
  // The unused second and third results stay as empty columns in CSV and TSV but are left out of
  // the JSON list. JSON keeps the decimal point under the German locale. Rounded to four decimals,
  // -1.5e-7 becomes zero without a minus sign.
  const Case cases[] = {
      {OutputFormat::Csv, false,
       "f.txt;7;\"A;\"\"B\"\"\tC\";Aktien;Option;Black/Scholes-Modell;Implizite Volatilität;"
       "25,375;;;;;0,5;0,25;-1,5e-07;2;3;4;ok;\n"},
      {OutputFormat::Tsv, true,
       "f.txt\t7\tA;\"B\" C\tAktien\tOption\tBlack/Scholes-Modell\tImplizite Volatilität\t"
       "25,3750\t\t\t\t\t0,5000\t0,2500\t0,0000\t2,0000\t3,0000\t4,0000\tok\t\n"},
      {OutputFormat::Json, false,
       "{\"datei\":\"f.txt\",\"zeile\":7,\"titel\":\"A;\\\"B\\\"\\u0009C\",\"modul\":\"Aktien\","
       "\"art\":\"Option\",\"modell\":\"Black/Scholes-Modell\",\"ergebnisse\":[{\"groesse\":"
       "\"Implizite Volatilität\",\"wert\":25.375}],\"kennzahlen\":{\"delta\":0.5,\"gamma\":0.25,"
       "\"theta\":-1.5e-07,\"vega\":2,\"rho\":3,\"omega\":4},\"status\":\"ok\",\"meldung\":null}\n"},
      {OutputFormat::Json, true,
       "{\"datei\":\"f.txt\",\"zeile\":7,\"titel\":\"A;\\\"B\\\"\\u0009C\",\"modul\":\"Aktien\","
       "\"art\":\"Option\",\"modell\":\"Black/Scholes-Modell\",\"ergebnisse\":[{\"groesse\":"
       "\"Implizite Volatilität\",\"wert\":25.3750}],\"kennzahlen\":{\"delta\":0.5000,"
       "\"gamma\":0.2500,\"theta\":0.0000,\"vega\":2.0000,\"rho\":3.0000,\"omega\":4.0000},"
       "\"status\":\"ok\",\"meldung\":null}\n"},
  };
  for (const Case& c : cases) {
    // A fixed four decimals for every mode keeps the expected text independent of the forms'
    // fields.
    const RowWriter writer(c.format, true, c.rounded,
                           [](const InstrumentDefinition&, std::uint8_t) { return 4; });
    std::string out;
    writer.Append(out, "f.txt", entry, row);
    EXPECT_EQ(out, c.row);
  }

  // A failed row: empty values, the status and the message.
  ValuedRow failed;
  // Without model, results and sensitivities, 1 + 6 + 6 = 13 columns stay empty between the kind
  // and the status, so that the row still lines up with the header.
  failed.definition = &stock_option::Definition();
  failed.message = "Meldung";
  std::string out;
  RowWriter(OutputFormat::Csv, true, false).Append(out, "f.txt", entry, failed);
  EXPECT_EQ(out, "f.txt;7;\"A;\"\"B\"\"\tC\";Aktien;Option;;;;;;;;;;;;;;Fehler;Meldung\n");
  // As many result columns as the kind with the most results (the settlement's three).
  EXPECT_EQ(RowWriter(OutputFormat::Csv, true, false).Header(),
            "Datei;Zeile;Titel;Modul;Art;Modell;Größe;Wert;Größe 2;Wert 2;Größe 3;Wert 3;Delta;"
            "Gamma;Theta;Vega;Rho;Omega;Status;Meldung\n");
  // JSON needs no header, as each row names its own values.
  EXPECT_EQ(RowWriter(OutputFormat::Json, true, false).Header(), "");
}

TEST(CalcCommandLine, OptionsInTheirGnuForms) {
  using Action = ParsedCommandLine::Action;
  // Covers values after "=" and as the next argument, a short option with its value attached, and
  // "--kenn" as an unambiguous abbreviation. "--modell" is taken as an exact match although
  // "--modellvergleich" begins with it. A lone "-" counts as a file, and after "--" so does "-b".
  const ParsedCommandLine all = ParseCommandLine(
      {"--datum=02.01.1997", "--modell", "binomial-rendite", "--stufen=55", "--kenn",
       "--modellvergleich", "--format", "json", "--gerundet", "-j3", "a.txt", "-", "--", "-b"});
  ASSERT_EQ(all.action, Action::Run) << all.error;
  EXPECT_EQ(all.options.valuation.calculationDate, DateToDayNumber(2, 1, 1997));
  EXPECT_EQ(all.options.valuation.model, 2);
  EXPECT_EQ(all.options.valuation.steps, 55);
  EXPECT_TRUE(all.options.valuation.sensitivities);
  EXPECT_TRUE(all.options.valuation.compareModels);
  EXPECT_EQ(all.options.format, OutputFormat::Json);
  EXPECT_TRUE(all.options.rounded);
  EXPECT_EQ(all.options.jobs, 3);
  EXPECT_EQ(all.options.files, (std::vector<std::string>{"a.txt", "-", "-b"}));
  EXPECT_EQ(ParseCommandLine({"-j", "2", "x"}).options.jobs, 2);
  // Help is chosen even when a file is given, and neither help nor version requires one.
  EXPECT_EQ(ParseCommandLine({"x", "--help"}).action, Action::Help);
  EXPECT_EQ(ParseCommandLine({"--version"}).action, Action::Version);

  struct Bad {
    std::vector<std::string_view> arguments;
    std::string error;
  };
  // Several cases sit just past a limit: 14 steps where 15 is the least, 0 threads where 1 is, and
  // 29 February in a year that is not a leap year. "--mod" could mean "--modell" or
  // "--modellvergleich". The last case has a valid option but no file.
  const Bad bad[] = {
      {{"--farbe", "x"}, "unbekannte Option »--farbe«"},
      {{"--mod=binomial", "x"}, "Option »--mod=binomial« ist mehrdeutig"},
      {{"x", "--datum"}, "Option »--datum« verlangt ein Argument"},
      {{"--kennzahlen=ja", "x"}, "Option »--kennzahlen« erlaubt kein Argument"},
      {{"--datum", "1.1.97", "x"}, "ungültiges Datum »1.1.97« (erwartet: TT.MM.JJJJ)"},
      {{"--datum", "29.02.1997", "x"}, "ungültiges Datum »29.02.1997« (erwartet: TT.MM.JJJJ)"},
      {{"--stufen", "14", "x"}, "ungültige Zahl der Stufen »14« (erlaubt: 15 bis 55)"},
      {{"--format", "xml", "x"}, "unbekanntes Format »xml« (möglich: csv, tsv, json)"},
      {{"-j0", "x"}, "ungültige Zahl der Threads »0« (erlaubt: 1 bis 1024)"},
      {{"-x"}, "ungültige Option -- »x«"},
      {{"--gerundet"}, "keine DATEI angegeben"},
  };
  for (const Bad& b : bad) {
    const ParsedCommandLine parsed = ParseCommandLine(b.arguments);
    EXPECT_EQ(parsed.action, Action::UsageError);
    EXPECT_EQ(parsed.error, b.error);
  }
  // Day and month may have a single digit, so "1.1.97" above is refused for its two-digit year.
  EXPECT_EQ(ParseDateArgument("1.3.1993"), DateToDayNumber(1, 3, 1993));
}

}  // namespace
}  // namespace qvk::calc
