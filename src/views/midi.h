// A scale as a Standard MIDI File: what a music program or a player opens.
#pragma once

#include <cstddef>
#include <span>

#include "harmony/spelling.h"

// The largest file MidiFile writes.
inline constexpr std::size_t kMidiSize = 512;

// A format 0 file, 480 ticks a quarter note, at 100 beats a minute: the scale
// upward from its tonic (in the octave that starts at middle C, note 60) to
// its octave in quarter notes, then the seventh chord of each degree from the
// tonic, its four notes struck together for a half note, built upward from
// its root as it lies in the scale. Returns the file's size.
std::size_t MidiFile(const Scale& scale, std::span<char, kMidiSize> out);
