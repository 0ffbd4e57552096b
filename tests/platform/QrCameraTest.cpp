/*
 * Checks the reading of QR codes from picture files, with pictures the tests draw themselves. The
 * first tests decode single files, good and bad; the last runs a camera over a folder, where each
 * update may report one new picture through the callback. After a report the camera stays busy
 * until its user clears it.
 */
#include "platform/services/QrCamera.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <qrencode.h>

#include <fstream>
#include <thread>
#include <vector>

using platform::QrCamera;

namespace {

// Draws the QR code of a text as a PNG: 8 pixels per module and the 4-module quiet zone.
void writeQrPicture(const std::filesystem::path& file, const std::string& text) {
    // Version 0 lets the library choose the smallest code that fits. The 8-bit form takes the
    // bytes as they are, so UTF-8 text passes through unchanged.
    QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(code, nullptr);
    // A code 21 modules wide gives (21 + 2 * 4) * 8 = 232 pixels a side.
    const int scale = 8, margin = 4, size = (code->width + 2 * margin) * scale;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    // Filling everything with white first also makes the quiet zone, since only dark modules are
    // drawn afterwards.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1) {
                SDL_Rect module{(x + margin) * scale, (y + margin) * scale, scale, scale};
                SDL_FillRect(surface, &module, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
            }
    QRcode_free(code);
    if (file.extension() == ".jpg")
        ASSERT_EQ(IMG_SaveJPG(surface, file.c_str(), 90), 0) << IMG_GetError();
    else
        ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

void writeBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is decoded.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(QrCamera, DecodesAGeneratedPicture) {
    TempFolder temp;
    writeQrPicture(temp.path() / "poster.png", "QRStamp_02 努嚕");
    EXPECT_EQ(QrCamera::decodeFile(temp.path() / "poster.png"), "QRStamp_02 努嚕");

    std::ofstream(temp.path() / "not-a-picture.png") << "plain text";
    // Unreadable content and a missing file both give no text instead of an error.
    EXPECT_FALSE(QrCamera::decodeFile(temp.path() / "not-a-picture.png"));
    EXPECT_FALSE(QrCamera::decodeFile(temp.path() / "absent.png"));
}

TEST(QrCamera, ReadsJpegAndRefusesOtherFormatsAndForgedSizes) {
    TempFolder temp;
    writeQrPicture(temp.path() / "photo.jpg", "QRStamp_03");
    EXPECT_EQ(QrCamera::decodeFile(temp.path() / "photo.jpg"), "QRStamp_03");

    // A picture in a format the camera does not write: this XCF head once had SDL_image ask
    // for terabytes.
    writeBytes(
        temp.path() / "layers.png",
        {'g', 'i', 'm', 'p', ' ', 'x', 'c', 'f', ' ', 0x0a, 0xff, 0xff, 0, 0, 0, 'g', 'i', 'm', 'p', ' ', 'x', 'c', 'f',
         ' ', 0,   9,   0,   0,   0,   0,   0,   0,   0,    0,    0,    0, 0, 0, 0,   0,   0,   'c', 'f', ' ', 0x0a});
    // Heads whose sizes are far beyond a poster.
    writeBytes(temp.path() / "huge.png", {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                          'R',  0,   0,   0x80, 0,    0,    0,    0x80, 0, 8, 6, 0,  0,   0});
    writeBytes(temp.path() / "huge.jpg",
               {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0xFF, 0xF0, 0xFF, 0xF0, 1, 1, 0x11, 0});
    // The names end like the pictures that were read successfully, so the refusal has to come from
    // the content.
    for (const char* name : {"layers.png", "huge.png", "huge.jpg"})
        EXPECT_FALSE(QrCamera::decodeFile(temp.path() / name)) << name;
}

TEST(QrCamera, ReportsOnePictureThenStaysBusyUntilCleared) {
    TempFolder temp;
    QrCamera camera(temp.path());
    std::vector<std::string> reports;
    camera.setScanFinished([&](const std::string& text) { reports.push_back(text); });

    writeQrPicture(temp.path() / "a.png", "code-a");
    writeQrPicture(temp.path() / "b.png", "code-b");
    // This file comes first by name, yet the first working update already reports "code-a": an
    // unreadable picture is passed over without using up the update or making the camera busy.
    std::ofstream(temp.path() / "0-blank.png") << "nothing to see";

    camera.update();  // not started: sees nothing
    EXPECT_TRUE(reports.empty());
    camera.start();
    camera.update();
    camera.update();  // busy: nothing more
    ASSERT_EQ(reports, std::vector<std::string>{"code-a"});
    EXPECT_TRUE(camera.busy());
    // Until this call "code-b" would stay unreported. The first update after it reports that
    // picture and makes the camera busy again, so the second adds nothing.
    camera.clearBusy();
    camera.update();
    camera.update();
    EXPECT_EQ(reports, (std::vector<std::string>{"code-a", "code-b"}));
    camera.clearBusy();
    camera.update();  // every picture seen once
    EXPECT_EQ(reports.size(), 2u);

    // The same poster shown again (the file written anew) is seen again.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Name and text are the same as before; the pause above gives the file a later write time to
    // tell it apart.
    writeQrPicture(temp.path() / "a.png", "code-a");
    // No clearBusy is needed here, because the previous update reported nothing and left the
    // camera free.
    camera.update();
    EXPECT_EQ(reports.size(), 3u);
    camera.stop();
    EXPECT_FALSE(camera.running());
    // The journal has one "scanned" entry for each of the three reports.
    EXPECT_EQ(camera.journal().calls("scanned").size(), 3u);
}
