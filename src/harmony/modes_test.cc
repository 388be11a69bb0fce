/*
 * Checks, for every menu key and mode, that the parent major key lies in the octave from the key
 * up and spells the same pitch classes as the key in its mode.
 */
#include "harmony/modes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "testing.h"

TEST(TonaliteMajeureParente, HoldsTheScaleOfEveryMenuKeyAndMode) {
  for (std::int32_t mode = MAJEUR; mode <= PHRYGIAN; ++mode) {
    for (std::int32_t key = 1; key <= 12; ++key) {
      const std::int32_t parent = TonaliteMajeureParente(key, mode);
      EXPECT_GE(parent, key) << key << "/" << mode;
      EXPECT_LT(parent, key + 12) << key << "/" << mode;
      EXPECT_EQ(PitchClasses(parent, kScales[0]),
                PitchClasses(key, kScales[mode - 1]))
          << key << "/" << mode;
    }
  }
}
