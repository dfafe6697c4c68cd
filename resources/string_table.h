#pragma once
// The numbered string table: every message text the program shows, in German, compiled in.

#include <optional>
#include <string_view>

namespace qvk {

// The text with this number; none when the table has no such string (the caller then shows
// its built-in fallback).
std::optional<std::string_view> LoadString(int id);

// Numbers of the strings that the forms share.
inline constexpr int kErrorCaptionString = 110;     // caption of every error box
inline constexpr int kCalculationErrorString = 111;  // a calculation that failed
inline constexpr int kNoSolutionString = 120;  // an implied value without a solution in range

// Built-in texts for the case that a string cannot be loaded. A form-feed character (12)
// separates two paragraphs.
inline constexpr std::string_view kFieldErrorFallback =
    "In diesem Feld steht ein nicht gültiger Wert.\fBitte tragen Sie einen gültigen Wert ein";
inline constexpr std::string_view kCalculationErrorFallback =
    "Bei der Berechnung tratt ein Fehler auf\fBitte überprüfen Sie die Eingabewerte";
// A date field without a text of its own asks for a date in the form of its last date text.
inline constexpr std::string_view kDateErrorFallbackBefore = "Datum in der Form ";
inline constexpr std::string_view kDateErrorFallbackAfter = " eingeben.";

// Captions of the error boxes of the input fields themselves.
inline constexpr std::string_view kRealFieldErrorCaption = "Ungültiger Wert";
inline constexpr std::string_view kDateFieldErrorCaption = "ungültiges Datum";

}  // namespace qvk
