/*
 * Tests the drawing side of the engine by drawing into the Drawing fixture's graphics and reading
 * back the box of inked pixels or single pixel colours. Sprite cases check where Image puts a
 * texture for a position, scale, turn and flip, how the draw colour and the colour filter tint it,
 * and which exact colour is left transparent. TextureManager cases cover loads that fail, each
 * leaving a problem text of the form "file: reason" and nothing to draw, lower-cased file names,
 * list files, and the device-wide store that decodes a file once for every manager loading it.
 * Animation cases run Image::update with no graphics to check frame stepping, looping and
 * completion.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DrawingFixture.h"
#include "platform/sdl/d3dx/D3DXInternal.h"

namespace {

// One placement row: where the 100 x 20 bar goes and the inclusive pixel box its ink must cover.
struct SpriteCase {
    const char* name;
    float x, y, scale, degrees;
    InkBox expected; // with a tolerance of the renderer's whole-pixel rounding
};

class SpritePlacement : public Drawing, public ::testing::WithParamInterface<SpriteCase> {};

// A 100 x 20 white picture placed, scaled and turned as the game does it.
TEST_P(SpritePlacement, ScalesAndTurnsAboutTheScaledHalfSize)
{
    const SpriteCase& c = GetParam();
    TextureManager manager;
    makePicture(manager, "bar.png", 100, 20, solid(100, 20, 0xFFFFFFFF));
    Image image;
    // Width, height and columns are 0; the ScaleOne row shows the whole 100 x 20 picture is then
    // drawn.
    ASSERT_TRUE(image.initialize(&graphics, 0, 0, 0, &manager));
    image.setX(c.x);
    image.setY(c.y);
    image.setScale(c.scale);
    image.setDegrees(c.degrees);
    frame([&] { image.draw(); });
    const InkBox box = ink();
    ASSERT_FALSE(box.empty());
    // Each edge may be one pixel off, for the renderer's rounding.
    EXPECT_NEAR(box.left, c.expected.left, 1);
    EXPECT_NEAR(box.right, c.expected.right, 1);
    EXPECT_NEAR(box.top, c.expected.top, 1);
    EXPECT_NEAR(box.bottom, c.expected.bottom, 1);
}

// Boxes are inclusive pixel ranges: at (0, 100) and scale 1 the bar spans x 0 to 99 and y 100 to
// 119; a half turn about its middle lands on the same pixels.
INSTANTIATE_TEST_SUITE_P(
    Graphics, SpritePlacement,
    ::testing::Values(
        // Scale 1 covers the picture's own size.
        SpriteCase{"ScaleOne", 0, 100, 1.0f, 0, InkBox{0, 100, 99, 119}},
        // Scale 0.5 about the point 25 pixels in: x 12.5 to 62.5.
        SpriteCase{"ScaleHalf", 0, 100, 0.5f, 0, InkBox{13, 103, 62, 112}},
        // Scale 2 about the point 100 pixels in: x 0 to 200.
        SpriteCase{"ScaleTwo", 100, 100, 2.0f, 0, InkBox{0, 80, 199, 119}},
        // A quarter turn about the middle (50, 110): upright, 20 wide and 100 tall.
        SpriteCase{"QuarterTurn", 0, 100, 1.0f, 90, InkBox{40, 60, 59, 159}},
        SpriteCase{"HalfTurnStaysInPlace", 300, 300, 1.0f, 180, InkBox{300, 300, 399, 319}}),
    [](const auto& info) { return std::string(info.param.name); });

class SpriteLooks : public Drawing {
protected:
    // Left half red, right half blue, top row white.
    std::vector<std::uint32_t> halves()
    {
        std::vector<std::uint32_t> p(40 * 10);
        for (int y = 0; y < 10; ++y) {
            // Colours are ARGB: 0xFFFF0000 is opaque red, 0xFF0000FF opaque blue, and at() reads
            // them back without the alpha byte.
            for (int x = 0; x < 40; ++x) p[y * 40 + x] = y == 0 ? 0xFFFFFFFF : (x < 20 ? 0xFFFF0000 : 0xFF0000FF);
        }
        return p;
    }
};

TEST_F(SpriteLooks, EachFlipMirrorsInPlace)
{
    TextureManager manager;
    makePicture(manager, "halves.png", 40, 10, halves());
    Image image;
    image.initialize(&graphics, 0, 0, 0, &manager);
    image.setX(200);
    image.setY(200);

    frame([&] { image.draw(); });
    // x 205 lies in the red left half, 235 in the blue right half, and y 200 is the white top row.
    EXPECT_EQ(at(205, 205), 0xFF0000u);
    EXPECT_EQ(at(235, 205), 0x0000FFu);
    EXPECT_EQ(at(220, 200), 0xFFFFFFu);

    image.setFlipHorizontal(true);
    frame([&] { image.draw(); });
    EXPECT_EQ(at(205, 205), 0x0000FFu);
    EXPECT_EQ(at(235, 205), 0xFF0000u);
    // Flipped, the ink stays on x 200 to 239: the picture mirrors about its own middle, not about
    // its left edge.
    EXPECT_EQ(ink().left, 200);
    EXPECT_EQ(ink().right, 239);

    image.setFlipHorizontal(false);
    image.setFlipVertical(true);
    frame([&] { image.draw(); });
    EXPECT_EQ(at(205, 205), 0xFF0000u);
    EXPECT_EQ(at(220, 209), 0xFFFFFFu) << "the top row is now the bottom one";
    EXPECT_EQ(ink().top, 200);
    EXPECT_EQ(ink().bottom, 209);
}

TEST_F(SpriteLooks, TheColourTintsAndColourZeroMeansTheImagesFilter)
{
    TextureManager manager;
    makePicture(manager, "white.png", 10, 10, solid(10, 10, 0xFFFFFFFF));
    Image image;
    image.initialize(&graphics, 0, 0, 0, &manager);
    image.setX(10);
    image.setY(10);
    // A grey tint of 0x80 on white gives about 0x80 in each channel; 2 is allowed for blending's
    // rounding.
    frame([&] { image.draw(0xFF808080); });
    const std::uint32_t grey = at(15, 15);
    EXPECT_NEAR(static_cast<int>(grey >> 16), 0x80, 2);
    EXPECT_NEAR(static_cast<int>(grey & 0xFF), 0x80, 2);

    image.setColorFilter(0xFFFF0000);
    // FILTER stands for the image's own colour filter, here red, so the white picture draws red.
    frame([&] { image.draw(graphicsNS::FILTER); });
    EXPECT_EQ(at(15, 15), 0xFF0000u);
    frame([&] { image.draw(graphicsNS::WHITE); });
    EXPECT_EQ(at(15, 15), 0xFFFFFFu) << "white draws the picture unchanged, whatever the filter";
}

TEST_F(SpriteLooks, OnlyExactlyOpaquePureGreenIsTransparent)
{
    // Over a white background, each column of the picture is one candidate colour.
    const std::vector<std::uint32_t> candidates = {0xFF00FF00, 0xFF00FE00, 0xFF01FF00, 0xFF00FF01, 0xFE00FF00};
    std::vector<std::uint32_t> picture;
    for (int y = 0; y < 4; ++y) {
        // Each of the four rows repeats the five candidates, so column i at x 50 + i holds
        // candidate i.
        for (std::uint32_t c : candidates) picture.push_back(c);
    }
    TextureManager manager;
    makePicture(manager, "key.png", static_cast<int>(candidates.size()), 4, picture);
    Image image;
    image.initialize(&graphics, 0, 0, 0, &manager);
    image.setX(50);
    image.setY(50);
    graphics.setBackColor(graphicsNS::WHITE);
    frame([&] { image.draw(); });
    // Only column 0, exactly 0xFF00FF00, lets the white background through.
    EXPECT_EQ(at(50, 51), 0xFFFFFFu) << "the key colour shows the background";
    // Columns 1 to 3 differ by one step in one channel and are drawn with their own colour: green
    // 0xFE, red 0x01, blue 0x01.
    EXPECT_NEAR(static_cast<int>(at(51, 51) >> 8 & 0xFF), 0xFE, 1);
    EXPECT_EQ(at(51, 51) >> 16, 0u);
    EXPECT_EQ(at(52, 51) >> 16, 0x01u);
    EXPECT_EQ(at(53, 51) & 0xFF, 0x01u);
    // Alpha 0xFE is drawn too: its blue stays near 0, whereas the white background would show blue
    // 0xFF.
    EXPECT_LT(at(54, 51) & 0xFF, 0x10u) << "almost opaque green is still drawn";
}

TEST_F(Drawing, TextureFailuresDrawNothingAndNeverTouchTheDisk)
{
    std::unique_ptr<IDirect3DTexture9> texture;
    UINT w = 7, h = 7;
    // A null file name gives D3DERR_INVALIDCALL and no texture, whatever width and height were
    // passed in.
    EXPECT_EQ(graphics.loadTexture(nullptr, graphicsNS::TRANSCOLOR, w, h, texture), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture, nullptr);

    TextureManager missing;
    EXPECT_FALSE(missing.initialize(&graphics, (dir.path() / "NoSuchFile.PNG").string()));
    // The problem text names the lower-cased path, the one that was actually looked for.
    EXPECT_EQ(missing.problem(), (dir.path() / "nosuchfile.png").string() + ": there is no such file");
    EXPECT_EQ(missing.getTexture(), nullptr);
    EXPECT_EQ(missing.getWidth(), 0u);
    Image ghost;
    ghost.initialize(&graphics, 0, 0, 0, &missing);
    ghost.setX(10);
    ghost.setY(10);

    TextureManager one;
    makePicture(one, "one.png", 10, 10, solid(10, 10, 0xFFFFFFFF));
    Image image;
    image.initialize(&graphics, 0, 0, 0, &one);
    frame([&] {
        ghost.draw();
        // Index 3 is past the manager's only texture, so this draw leaves no ink either.
        image.drawColoredTexture(graphicsNS::WHITE, 3); // past the manager's one texture
    });
    EXPECT_TRUE(ink().empty());
}

// A real 4 x 4 picture whose first chunk then claims another size, with a correct
// checksum, so that nothing but the size is wrong with it.
void writeClaimingPng(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height)
{
    // The CRC-32 that PNG chunks carry, bit by bit: 0u - (c & 1) is all ones when the low bit is
    // set, so the reflected polynomial is applied only then.
    const auto crc = [](const unsigned char* data, std::size_t size) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < size; ++i) {
            c ^= data[i];
            for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    const auto putBigEndian = [](unsigned char* at, std::uint32_t value) {
        // Big-endian, most significant byte first: 8193 becomes 00 00 20 01.
        for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
    };
    testing_support::writePng(file, 4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF));
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Through byte 32 is needed: 8 signature bytes, 4 of length, 4 of type, 13 of IHDR data and 4
    // of checksum make 33.
    ASSERT_GT(bytes.size(), 33u);
    // The first chunk's type sits at bytes 12 to 15, after the signature and its length; width and
    // height follow at 16 and 20.
    ASSERT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    putBigEndian(&bytes[16], width);
    putBigEndian(&bytes[20], height);
    // The checksum covers the type and the 13 data bytes, 17 bytes from offset 12, and is stored
    // right after them at 29.
    putBigEndian(&bytes[29], crc(&bytes[12], 17));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct PictureFault {
    const char* name;
    // Puts the faulty thing at the path the test then loads.
    void (*make)(const std::filesystem::path& file);
    const char* problem;
};

class BadPicture : public Drawing, public ::testing::WithParamInterface<PictureFault> {};

// A picture file that cannot be a picture of the game is refused before it is decoded
// (a huge one would ask for gigabytes and stall the game), or fails its decoding; either
// way the manager says which file and what is wrong, and nothing is drawn.
TEST_P(BadPicture, IsRefusedWithItsFileAndWhatIsWrong)
{
    const PictureFault& c = GetParam();
    const auto file = dir.path() / "bad.png";
    c.make(file);
    // The default action of SIGALRM ends the process, so a load that blocks for good fails after
    // 30 s instead of hanging the run.
    alarm(30); // a pipe opened for reading would otherwise hang here for good
    TextureManager bad;
    EXPECT_FALSE(bad.initialize(&graphics, file.string()));
    // Cancels the alarm once the load has returned.
    alarm(0);
    EXPECT_EQ(bad.problem(), file.string() + ": " + c.problem);
    EXPECT_EQ(bad.getTexture(), nullptr);
    Image ghost;
    ghost.initialize(&graphics, 0, 0, 0, &bad);
    frame([&] { ghost.draw(); });
    EXPECT_TRUE(ink().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, BadPicture,
    ::testing::Values(
        PictureFault{"Huge", [](const std::filesystem::path& f) { writeClaimingPng(f, 30000, 30000); },
                     "it declares 30000 x 30000 pixels, more than any picture of the game needs"},
        PictureFault{"TooWide", [](const std::filesystem::path& f) { writeClaimingPng(f, 8193, 4); },
                     "it declares 8193 x 4 pixels, more than any picture of the game needs"},
        PictureFault{"TooManyPixels", [](const std::filesystem::path& f) { writeClaimingPng(f, 4097, 4097); },
                     "it declares 4097 x 4097 pixels, more than any picture of the game needs"},
        // The right size in its header, and pixels that do not match it.
        PictureFault{"Damaged", [](const std::filesystem::path& f) { writeClaimingPng(f, 40, 40); },
                     "it cannot be decoded: the picture is damaged"},
        PictureFault{"NotAPicture", [](const std::filesystem::path& f) { std::ofstream(f) << "a letter, not a picture"; },
                     "it is not a PNG picture"},
        PictureFault{"Pipe", [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); },
                     "it is a pipe, not a file"},
        PictureFault{"Folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
                     "it is a folder, not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drawing, FileNamesAreLowerCasedBeforeLoading)
{
    testing_support::writePng(dir.path() / "mixed.png", 4, 4, solid(4, 4, 0xFFFFFFFF));
    TextureManager manager;
    // The mixed-case name finds the file written in lower case, and getFileName reports the
    // lower-cased path.
    ASSERT_TRUE(manager.initialize(&graphics, (dir.path() / "MiXeD.PNG").string()));
    EXPECT_NE(manager.getTexture(), nullptr);
    EXPECT_EQ(manager.getWidth(), 4u);
    EXPECT_EQ(manager.getFileName(0), (dir.path() / "mixed.png").string());
}

TEST_F(Drawing, AListFileLoadsOnlyItsFinishedLines)
{
    testing_support::writePng(dir.path() / "a.png", 2, 3, solid(2, 3, 0xFFFFFFFF));
    testing_support::writePng(dir.path() / "b.png", 5, 4, solid(5, 4, 0xFFFFFFFF));
    {
        std::ofstream list(dir.path() / "pictures.txt");
        // Without a final line feed the b.png line is unfinished, so only a.png loads: one
        // texture, 3 pixels tall.
        list << (dir.path() / "a.png").string() << "\n" << (dir.path() / "b.png").string(); // no last line feed
    }
    TextureManager manager;
    ASSERT_TRUE(manager.initialize(&graphics, (dir.path() / "pictures.txt").string()));
    EXPECT_EQ(manager.count(), 1u);
    EXPECT_EQ(manager.getHeight(0), 3u);
    TextureManager none;
    // A list file that is not there fails the load.
    EXPECT_FALSE(none.initialize(&graphics, (dir.path() / "absent.txt").string()));
}

struct AnimationCase {
    const char* name;
    int initial, start, end;
    bool loop;
    float delay;
    std::vector<float> updates;
    int expectedFrame;
    bool expectedComplete;
};

class Animation : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(Animation, AdvancesAtMostOneFramePerUpdate)
{
    const AnimationCase& c = GetParam();
    TextureManager none;
    Image image;
    // No graphics are needed to animate: frames are 10 x 10 in 4 columns, so frame 5 sits at
    // column 1, row 1, source rectangle at (10, 10).
    image.initialize(nullptr, 10, 10, 4, &none);
    image.setFrames(c.start, c.end);
    image.setCurrentFrame(c.initial);
    image.setLoop(c.loop);
    image.setFrameDelay(c.delay);
    for (float t : c.updates) image.update(t);
    EXPECT_EQ(image.getCurrentFrame(), c.expectedFrame);
    EXPECT_EQ(image.getAnimationComplete(), c.expectedComplete);
    const RECT r = image.getSourceRect();
    EXPECT_EQ(r.left, (c.expectedFrame % 4) * 10);
    EXPECT_EQ(r.top, (c.expectedFrame / 4) * 10);
}

// Each update past the delay moves one frame: from 0, below the range, four updates give 2, 3, 4,
// 5 and a fifth starts over at 2; without a loop, three updates from 2 reach 5 and the further
// ones mark completion; a 1 s update still moves only one frame, and an update of exactly the
// delay moves none.
INSTANTIATE_TEST_SUITE_P(
    Image, Animation,
    ::testing::Values(
        // From frame 0, below the range: the first step jumps to the start.
        AnimationCase{"LoopReachesTheEnd", 0, 2, 5, true, 0.1f, {0.11f, 0.11f, 0.11f, 0.11f}, 5, false},
        AnimationCase{"LoopStartsOver", 0, 2, 5, true, 0.1f, {0.11f, 0.11f, 0.11f, 0.11f, 0.11f}, 2, false},
        AnimationCase{"OnceStopsOnTheEnd", 2, 2, 5, false, 0.1f, {0.11f, 0.11f, 0.11f, 0.11f, 0.11f}, 5, true},
        AnimationCase{"OnceNotYetComplete", 2, 2, 5, false, 0.1f, {0.11f, 0.11f, 0.11f}, 5, false},
        AnimationCase{"ALongUpdateIsOneFrame", 2, 2, 5, true, 0.1f, {1.0f}, 3, false},
        AnimationCase{"ExactlyTheDelayIsNotEnough", 2, 2, 5, true, 0.25f, {0.25f}, 2, false},
        AnimationCase{"SingleFrameNeverMoves", 7, 7, 7, true, 0.1f, {0.5f, 0.5f}, 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Image, SetCurrentFrameIgnoresNegativesAndClearsCompletion)
{
    TextureManager none;
    Image image;
    image.initialize(nullptr, 10, 10, 4, &none);
    image.setFrames(0, 1);
    image.setLoop(false);
    // As the assertion checks, the first update reaches frame 1, the end, and the second finds it
    // there and marks the animation complete.
    image.update(1.1f);
    image.update(1.1f);
    ASSERT_TRUE(image.getAnimationComplete());
    // A negative frame changes nothing: the frame stays 1 and completion stays set.
    image.setCurrentFrame(-1);
    EXPECT_EQ(image.getCurrentFrame(), 1);
    EXPECT_TRUE(image.getAnimationComplete());
    // Setting a valid frame clears completion so the animation can play again.
    image.setCurrentFrame(0);
    EXPECT_FALSE(image.getAnimationComplete());
}

TEST(Image, AnglesConvertWithTheSinglePrecisionPi)
{
    Image image;
    image.setDegrees(90);
    EXPECT_FLOAT_EQ(image.getRadians(), static_cast<float>(90 * 0.017453293005625408));
    EXPECT_NEAR(image.getDegrees(), 90.0f, 1e-4);
    image.setScale(1.5f);
    image.setX(10);
    EXPECT_FLOAT_EQ(image.getCenterX(), 10 + 1 * 1.5f) << "half of the default width 2, scaled";
}

} // namespace

namespace {

// The number of decoded pictures held in the device's shared store.
std::size_t picturesHeld(Graphics& graphics) { return platform::sdl::sdlDevice(graphics.getDevice())->pictures.size(); }

} // namespace

TEST_F(Drawing, EveryManagerOfOnePictureDrawsTheOneCopyDecodedForAll)
{
    testing_support::writePng(dir.path() / "shared.png", 20, 20, solid(20, 20, 0xFFFFFFFF));
    testing_support::writePng(dir.path() / "other.png", 20, 20, solid(20, 20, 0xFFFFFFFF));
    const unsigned long decodedBefore = platform::sdl::picturesDecoded();
    std::vector<std::unique_ptr<TextureManager>> managers;
    for (int i = 0; i < 4; ++i) {
        managers.push_back(std::make_unique<TextureManager>());
        // Managers 0 to 2 load shared.png and manager 3 loads other.png: two files, two decodes.
        ASSERT_TRUE(managers.back()->initialize(&graphics, (dir.path() / (i == 3 ? "other.png" : "shared.png")).string()));
    }
    EXPECT_EQ(platform::sdl::picturesDecoded() - decodedBefore, 2u) << "one decode per file, however many managers";
    EXPECT_EQ(picturesHeld(graphics), 2u);
    auto sdlTexture = [](TextureManager& m) { return static_cast<platform::sdl::SdlTexture*>(m.getTexture())->live(); };
    // Managers of one file draw the same live texture; a different file has its own.
    EXPECT_EQ(sdlTexture(*managers[0]), sdlTexture(*managers[2]));
    EXPECT_NE(sdlTexture(*managers[0]), sdlTexture(*managers[3]));

    // Each manager still owns its textures: one letting go leaves the others drawing.
    managers[0]->onLostDevice();
    // Letting go leaves only manager 0 without a texture; manager 1 below still draws from the
    // shared copy.
    EXPECT_EQ(managers[0]->getTexture(), nullptr);
    Image image;
    image.initialize(&graphics, 0, 0, 0, managers[1].get());
    image.setX(30);
    image.setY(40);
    frame([&] { image.draw(); });
    EXPECT_EQ(ink().left, 30);
    // The 20-pixel-tall picture placed at y 40 ends on row 59.
    EXPECT_EQ(ink().bottom, 59);
    managers[0]->onResetDevice();
    EXPECT_EQ(platform::sdl::picturesDecoded() - decodedBefore, 2u) << "taken up again without decoding";

    // Once nobody shows a picture, the frame after lets it go.
    managers.clear();
    // Once the managers are gone, the next presented frame drops the pictures nobody holds.
    graphics.showBackbuffer();
    EXPECT_EQ(picturesHeld(graphics), 0u);
    TextureManager again;
    again.initialize(&graphics, (dir.path() / "shared.png").string());
    // Loading shared.png again after that decodes it a third time.
    EXPECT_EQ(platform::sdl::picturesDecoded() - decodedBefore, 3u);
}
