// The drawings: two octaves of a piano (--clavier) and a guitar neck
// (--manche), in ASCII within 80 columns.
#include <string_view>

#include "console/console.h"
#include "harmony/guitar.h"
#include "harmony/notes.h"
#include "views/writing.h"

namespace {

// A line of a drawing, 80 columns at most, built in place and written
// without its trailing blanks. A column holds a byte, or the two bytes of a
// letter such as "é" in UTF-8 (the "ré" of solfege), as `extra` holds the
// second of them.
struct Line {
  char bytes[81];
  char extra[81] = {};  // 0, or the second byte of the column's letter
  int size = 0;

  explicit Line(int width, char fill = ' ') : size(width) {
    for (int c = 0; c < width; ++c) bytes[c] = fill;
  }
  // Puts `text` with its middle on column `middle`, unless it would reach
  // past the line.
  void Centre(std::string_view text, int middle) {
    const int width = static_cast<int>(Columns(text));
    const int from = middle - (width - 1) / 2;
    if (from < 0 || from + width > size) return;
    int column = from;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if ((text[i] & 0xc0) == 0x80) {
        extra[column - 1] = text[i];
        continue;
      }
      extra[column] = 0;
      bytes[column++] = text[i];
    }
  }
  void Write() {
    int end = size;
    while (end > 0 && bytes[end - 1] == ' ') --end;
    char out[2 * 81];
    std::size_t used = 0;
    for (int c = 0; c < end; ++c) {
      out[used++] = bytes[c];
      if (extra[c]) out[used++] = extra[c];
    }
    out[used++] = '\n';
    console::WriteText({out, used});
  }
};

std::string_view NameOfPitch(const Scale& scale, int pitch, bool solfege,
                             char (&name)[kNameSize]) {
  const int degree = DegreDeLaHauteur(scale, pitch);
  return degree < 0 ? "" : NomEcrit(scale.notes[degree], solfege, name);
}

// Two octaves of a piano from C, white keys 5 columns wide, each black key
// 3 columns astride the line between two white keys: "*" on each note of
// the scale, "@" on the tonic; the names of the white keys' notes under them,
// those of the black keys' a line lower.
}  // namespace

void WriteKeyboard(const Description& d, bool solfege) {
  const Scale& scale = d.scale;
  constexpr int kWhites = 14;
  constexpr int kWidth = 5;
  constexpr int kColumns = kWhites * kWidth + 1;
  constexpr const int(&kWhitePitch)[7] = kMajorScale;  // the white keys
  // The pitch of the black key whose middle stands on column `c`, or -1.
  auto black_at = [&](int c) {
    if (c % kWidth != 0 || c == 0 || c == kColumns - 1) return -1;
    const int below = kWhitePitch[(c / kWidth - 1) % 7];
    return below == 4 || below == 11 ? -1 : below + 1;
  };
  auto white_middle = [&](int k) { return k * kWidth + kWidth / 2; };
  auto mark = [&](int pitch) {
    const int degree = DegreDeLaHauteur(scale, pitch);
    return degree < 0 ? '\0' : degree == 0 ? '@' : '*';
  };
  auto border = [&] {
    Line line(kColumns, '-');
    for (int c = 0; c < kColumns; c += kWidth) line.bytes[c] = '+';
    line.Write();
  };
  border();
  for (int row = 0; row < 4; ++row) {
    Line line(kColumns);
    for (int c = 0; c < kColumns; c += kWidth) line.bytes[c] = '|';
    for (int c = 0; row < 2 && c < kColumns; ++c) {
      const int pitch = black_at(c);
      if (pitch < 0) continue;
      line.bytes[c - 1] = line.bytes[c + 1] = '#';
      line.bytes[c] = row == 1 && mark(pitch) ? mark(pitch) : '#';
    }
    for (int k = 0; row == 3 && k < kWhites; ++k)
      if (const char m = mark(kWhitePitch[k % 7]))
        line.bytes[white_middle(k)] = m;
    line.Write();
  }
  border();
  Line whites(kColumns), blacks(kColumns);
  char name[kNameSize];
  for (int k = 0; k < kWhites; ++k)
    whites.Centre(NameOfPitch(scale, kWhitePitch[k % 7], solfege, name),
                  white_middle(k));
  for (int c = 0; c < kColumns; ++c)
    if (black_at(c) >= 0)
      blacks.Centre(NameOfPitch(scale, black_at(c), solfege, name), c);
  whites.Write();
  blacks.Write();
  console::WriteText("@ tonique, * autre note de la gamme\n");
}

// A guitar neck in standard tuning, the high E string on top, frets 0 to 12,
// each 5 columns and a bar: the name of each note of the scale where it
// falls, between "-", the tonic between "=".
void WriteFretboard(const Description& d, bool solfege) {
  const Scale& scale = d.scale;
  constexpr int kFrets = 12;
  constexpr int kCell = 6;
  constexpr int kColumns = 2 + (kFrets + 1) * kCell;
  Line numbers(kColumns);
  for (int fret = 0; fret <= kFrets; ++fret) {
    const char digits[2] = {static_cast<char>('0' + fret / 10),
                            static_cast<char>('0' + fret % 10)};
    numbers.Centre(fret < 10 ? std::string_view(digits + 1, 1)
                             : std::string_view(digits, 2),
                   2 + fret * kCell + 2);
  }
  numbers.Write();
  for (int string = 0; string < 6; ++string) {
    Line line(kColumns, '-');
    line.bytes[0] = kGuitarStringNames[string][0];
    line.bytes[1] = ' ';
    for (int fret = 0; fret <= kFrets; ++fret) {
      const int at = 2 + fret * kCell;
      const int degree = DegreSurLeManche(scale, string, fret);
      if (degree == 0)
        for (int c = at; c < at + kCell - 1; ++c) line.bytes[c] = '=';
      char name[kNameSize];
      if (degree >= 0)
        line.Centre(NomEcrit(scale.notes[degree], solfege, name), at + 2);
      line.bytes[at + kCell - 1] = '|';
    }
    line.Write();
  }
  console::WriteText("= tonique\n");
}
