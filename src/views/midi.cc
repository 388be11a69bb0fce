#include "views/midi.h"

#include <cstdint>

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr std::uint32_t kMicrosecondsPerQuarter = 60'000'000 / 100;
constexpr int kVelocity = 80;

struct Writer {
  std::span<char, kMidiSize> out;
  std::size_t size = 0;

  void Byte(int byte) { out[size++] = static_cast<char>(byte); }
  void Bytes(std::uint32_t value, int count) {
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
      Byte((value >> shift) & 0xff);
  }
  // A delta time: seven bits a byte, the high bit on all but the last.
  void Delta(std::uint32_t ticks) {
    char groups[4];
    int count = 0;
    do {
      groups[count++] = static_cast<char>(ticks & 0x7f);
      ticks >>= 7;
    } while (ticks);
    while (count > 1) Byte(0x80 | groups[--count]);
    Byte(groups[0]);
  }
  // Notes struck together at `delta` ticks after the last event, and
  // released `length` ticks later.
  void Notes(const int* notes, int count, std::uint32_t delta,
             std::uint32_t length) {
    for (int i = 0; i < count; ++i) {
      Delta(i == 0 ? delta : 0);
      Byte(0x90);
      Byte(notes[i]);
      Byte(kVelocity);
    }
    for (int i = 0; i < count; ++i) {
      Delta(i == 0 ? length : 0);
      Byte(0x80);
      Byte(notes[i]);
      Byte(0x40);
    }
  }
};

}  // namespace

std::size_t MidiFile(const Scale& scale, std::span<char, kMidiSize> out) {
  Writer file{out};
  file.Bytes(0x4d546864, 4);  // "MThd"
  file.Bytes(6, 4);
  file.Bytes(0, 2);  // format 0: one track
  file.Bytes(1, 2);
  file.Bytes(kTicksPerQuarter, 2);
  file.Bytes(0x4d54726b, 4);  // "MTrk", its length filled in at the end
  const std::size_t length_at = file.size;
  file.Bytes(0, 4);
  const std::size_t track = file.size;

  file.Delta(0);
  file.Byte(0xff);  // the tempo
  file.Byte(0x51);
  file.Byte(3);
  file.Bytes(kMicrosecondsPerQuarter, 3);

  const PlayedNotes played = NotesJouees(scale);
  for (int i = 0; i < played.scale_count; ++i)
    file.Notes(&played.scale[i], 1, 0, kTicksPerQuarter);
  for (int i = 0; i < played.chord_count; ++i)
    file.Notes(played.chords[i], 4, 0, 2 * kTicksPerQuarter);
  file.Delta(0);
  file.Byte(0xff);  // the end of the track
  file.Byte(0x2f);
  file.Byte(0);

  const std::size_t track_size = file.size - track;
  const std::size_t end = file.size;
  file.size = length_at;
  file.Bytes(static_cast<std::uint32_t>(track_size), 4);
  return end;
}
