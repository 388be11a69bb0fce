/*
 * Names note numbers, reads note names through the spelling parser, and adds semitones.
 */
#include "harmony/notes.h"

#include <cstdint>

#include "harmony/spelling.h"

namespace {

constexpr std::string_view kNames[12] = {
    "C  ", "C# ", "D  ", "D# ", "E  ", "F  ",
    "F# ", "G  ", "G# ", "A  ", "A# ", "B  ",
};

constexpr std::int32_t kLastNamed = 36;

}  // namespace

std::string_view NomDeNote(std::int32_t note) {
  if (note < DO || note > kLastNamed) return {};
  // Numbers 13 to 36 fold onto the first octave: 25 gives (25 - 1) % 12 = 0, "C  ".
  return kNames[(note - DO) % 12];
}

std::int32_t NoteDuNom(std::string_view nom) {
  Spelled note;
  return OrthographeDuNom(nom, note) ? DO + PitchOf(note) : 0;
}

std::int32_t NoteAuDessus(std::int32_t note, std::int32_t semitones) {
  // Summed in 64 bits so it cannot overflow before the clamp.
  const std::int64_t sum = std::int64_t{note} + semitones;
  return sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
}
