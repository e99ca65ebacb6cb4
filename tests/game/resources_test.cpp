// The generated resource folders, as the game finds them.

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

#include "engine/audio/sound_clip.h"
#include "engine/graphics/material.h"
#include "game/geometry/mats.h"

namespace mt {
namespace {

// Splits on whitespace, so a run of spaces yields no empty names. A list written as two adjacent
// literals needs the space that ends the first one, or the two names at the join would run
// together.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

/// How much the step across a picture's edge exceeds the largest between any two neighbouring lines inside it.
double SeamOverInside(const Bitmap& picture, bool columns) {
    // Reads the picture by lines: for columns a line is an x, for rows it is a y, so one loop
    // measures both directions. The picture must be square, since its width bounds both.
    const auto at = [&](int line, int along) { return columns ? picture.At(line, along) : picture.At(along, line); };
    const int size = picture.width;
    std::vector<double> steps(size);
    for (int line = 0; line < size; ++line) {
        for (int along = 0; along < size; along += 4) {
            steps[line] += std::abs(at(line, along).g - at((line + 1) % size, along).g);
        }
    }
    // The edge is left out of the maximum, or the ratio could not exceed 1. A picture without
    // differences gives 0/0, a NaN, which fails the caller's comparison.
    return steps.back() / *std::max_element(steps.begin(), steps.end() - 1);
}

TEST(Resources, EveryMaterialLoadsAndSurfacesTileWithoutASeam) {
    for (const std::string& name : Words("beton beton_tamni cigla zid asfalt lim rdja drvo trava zemlja kamen kora "
                                         "lisce metal_tamni papir tkanina crvena guma")) {
        const MaterialPtr material = LoadMaterial("Materijali/" + name);
        ASSERT_TRUE(material && material->baseMap && material->normalMap) << name;
        for (const bool columns : {true, false}) {
            // With a largest inner step of 400 the limit is 460: an edge step of 450 passes and
            // one of 470 fails.
            EXPECT_LT(SeamOverInside(material->baseMap->Pixels(), columns), 1.15) << name;
        }
    }
    for (const std::string& name :
         Words("osnova svjetlo nebo trava_vlati nocni_pogled uzorak_tlo uzorak_izlozi uzorak_vrata uzorak_ekran")) {
        const MaterialPtr material = LoadMaterial("Materijali/" + name);
        EXPECT_TRUE(material && !material->IsTransparent()) << name;
    }
    for (const std::string& name : Words("staklo ograda kisa vatra_cestice dim lokva")) {
        const MaterialPtr material = LoadMaterial("Materijali/" + name);
        EXPECT_TRUE(material && material->IsTransparent()) << name;
    }
}

TEST(Resources, PatternsKeepTheColourThatTheyAreLaidOver) {
    const MaterialPtr& plain = Mats::Solid(Colors::Grey);
    for (const std::string& name : Words("lisce iglice kora crijep sobe")) {
        const MaterialPtr& patterned = Mats::Patterned(plain, name);
        ASSERT_TRUE(patterned->baseMap) << name;
        const std::vector<Pixel>& pixels = patterned->baseMap->Pixels().pixels;
        double sum = 0;
        for (const Pixel& pixel : pixels) sum += ToColor(pixel).g;
        // The tint has to make up for the picture's darkness: if its green averages 0.5, the base
        // colour's green must be twice that of the grey for the product to come out right.
        EXPECT_NEAR(patterned->baseColor.g * sum / pixels.size(), Colors::Grey.g, 0.06) << name;
    }
    EXPECT_FALSE(plain->baseMap) << "the shared material was changed";
    // Without a picture to make up for, the tint must stay exactly as it was.
    EXPECT_EQ(Mats::Patterned(plain, "nepostojeci")->baseColor, Colors::Grey);
}

TEST(Resources, OneShotsAreAudibleUnclippedAndEndInSilence) {
    for (const std::string& name : Words("klik predmet vrata misija uzbuna grom zamah udarac korak_beton korak_metal "
                                         "korak_trava korak_drvo")) {
        const SoundClipPtr clip = LoadSoundClip("Audio/" + name);
        ASSERT_TRUE(clip) << name;
        const auto [lowest, highest] = std::ranges::minmax(clip->samples);
        EXPECT_GT(highest, INT16_MAX / 10) << name;
        // The peak must lie between 3276 and 29490. The negation is done in int, so a lowest
        // sample of -32768 becomes 32768 instead of overflowing.
        EXPECT_LT(std::max<int>(highest, -lowest), INT16_MAX * 9 / 10) << name;
        EXPECT_EQ(clip->samples.back(), 0) << name;
        EXPECT_TRUE(clip->channels == 1 || name == "misija" || name == "grom") << name << " is placed in the world";
    }
}

TEST(Resources, LoopsJoinWithoutAClick) {
    for (const std::string& name : Words("muzika_meni muzika_istrazivanje vjetar kisa")) {
        const SoundClipPtr clip = LoadSoundClip("Audio/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GE(clip->Duration(), name.starts_with("muzika") ? 60 : 10) << name;

        // A click is a sharper bend in the wave than any in the moments before and after it.
        const std::vector<int16_t> samples = clip->ReadFrames(0, clip->Frames());
        const int count = static_cast<int>(samples.size());
        // Reads the first channel of a frame and wraps at both ends. With 1000 stereo samples,
        // frame -1 is (-2 + 1000) % 1000 = 998, the start of the last frame.
        const auto at = [&](int frame) { return samples[(frame * clip->channels + count) % count]; };
        // The second difference: a steady ramp 10, 20, 30 gives 0, while a peak 10, 20, 10 gives
        // 20.
        const auto bend = [&](int frame) { return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
        int sharpestNearby = 0;
        // Starts at 2 because bend(-1) and bend(0) reach across the join and would otherwise be
        // measured against themselves.
        for (int frame = 2; frame < 200; ++frame)
            sharpestNearby = std::max({sharpestNearby, bend(frame), bend(-frame)});
        EXPECT_LE(std::max(bend(-1), bend(0)), sharpestNearby) << name;
    }
}

}  // namespace
}  // namespace mt
