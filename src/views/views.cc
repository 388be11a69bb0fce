/*
 * Describes the scale once and passes that one description to each view whose bit is set. JSON
 * shuts out every other view. The text views follow the table's fixed order, with an empty line
 * between two.
 */
#include "views/views.h"

#include "console/console.h"
#include "views/writing.h"

void WriteViews(unsigned views, Spelled tonic, std::int32_t mode,
                bool solfege) {
  // Described once, for every view asked for.
  const Description description = DecrireLaGamme(Gamme(tonic, mode));
  // Here JSON returns at once, and any other bits set with it are ignored.
  if (views & kJsonView) return WriteJson(description);
  constexpr struct {
    View view;
    void (*write)(const Description&, bool);
  } kTextViews[] = {{kScaleView, WriteScale},
                    {kDegreesView, WriteDegrees},
                    {kChordsView, WriteChords},
                    {kKeyboardView, WriteKeyboard},
                    {kFretboardView, WriteFretboard}};
  // This flag keeps the separating empty line from being written before the first view.
  bool first = true;
  for (const auto& text_view : kTextViews) {
    if (!(views & text_view.view)) continue;
    if (!first) console::WriteText("\n");
    first = false;
    text_view.write(description, solfege);
  }
}
