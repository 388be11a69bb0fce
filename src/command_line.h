// The command line. Without arguments the program is the dialogue; with a key
// and a mode it writes that one scale report and ends; --help and --version
// answer as every command does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "harmony/chords.h"
#include "harmony/spelling.h"

enum class Action {
  kDialogue,
  kReport,
  kFind,
  kTranspose,
  kHelp,
  kVersion,
  kMisuse,
  kNoMemory,  // no room for the chords of --trouver or --transposer
};

// What is wrong with a command line that Answer refuses.
enum class Misuse {
  kNone,
  kUnknownOption,
  kNoKeyNorMode,  // views asked for, no key given
  kNoMode,        // a key and no mode
  kTooMany,       // more than a key and a mode: `argument` the first too many
  kKey,
  kMode,
  kNotAlone,       // --json, --midi or --partition with another view
  kSolfegeAlone,   // --solfege with no text view
  kFindWithMore,   // --trouver with a view, or with no chord
  kTransposition,  // --transposer without its interval, or with no chord
  kChord,          // a chord that cannot be read
  kNoChords,       // --degres or --accords on a scale of five or six notes
  kTwice,          // an option with a value given twice
  kNoFileName,     // --midi or --partition with no file name after it
};

struct Request {
  Action action = Action::kDialogue;
  std::int32_t tonalite = 0;  // kReport: the key, 1 to 12
  std::int32_t mode = 0;  // kReport: the scale (scales.h), 1 to 7 the menus'
  Misuse misuse = Misuse::kNone;   // kMisuse: what is wrong
  const char* argument = nullptr;  // kMisuse: the argument at fault
  const char* option = nullptr;    // kMisuse: the option it follows
  int count = 0;                   // kMisuse: the scale's notes
  unsigned views = 0;              // kReport: the scale views (views.h)
  bool solfege = false;  // kReport, kFind: solfege names in the answer
  Spelled tonic = {};    // kReport with views: as typed, or chosen for a number
  const Chord* chords = nullptr;  // kFind, kTranspose: the chords, as read
  std::size_t chord_count = 0;
  int transposition = 0;       // kTranspose: semitones, -11 to 11
  const char* path = nullptr;  // kReport with --midi or --partition: the
                               // file, or "-"
};

// What the arguments after the program's name ask for. The chords of
// --trouver and --transposer are read here, once, into a place of the command
// line's that lasts until the next call.
Request ParseArguments(int argc, const char* const argv[]);

// Carries out a request other than the dialogue, through the console layer
// (started first); returns the exit status.
int Answer(const Request& request);

// How much of an argument an error line shows: enough to recognise it.
constexpr std::size_t kShown = 40;
constexpr std::size_t kQuotedSize = 4 * kShown + 16;

// `argument` as an error line shows it, written to `out`, which it returns:
// between French quotes ("« la  »", so that an empty argument or a blank at
// its end shows) unless `marks` is false (a file name before its error, as
// cp and cat write it), control bytes (C0, DEL, and C1 alone or in UTF-8) as
// \xHH, so that no escape sequence reaches the terminal, and cut with "..."
// after kShown bytes, between two UTF-8 characters.
const char* Quote(std::string_view argument, std::span<char, kQuotedSize> out,
                  bool marks = true);
