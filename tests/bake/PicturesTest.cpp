#include "engine/content/ContentFiles.h"
#include "engine/render/texture/Picture.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class BakedPictures : public Testing::EngineTest {};

/// Every picture file in the folder and the folders in it that the build baked from a drawing. A picture that
/// came as it is, such as the cover of a song of one's own, is the game's to bleed.
std::vector<std::string> PicturesIn(const std::string& folder) {
    std::vector<std::string> pictures;
    for (const std::string& file : ContentFiles::List(folder))
        if (file.ends_with(".png") && ContentFiles::Exists(file.substr(0, file.size() - 4) + ".svg"))
            pictures.push_back(file);
    for (const std::string& inner : ContentFiles::ListFolders(folder))
        for (std::string& picture : PicturesIn(inner))
            pictures.push_back(std::move(picture));
    return pictures;
}

TEST_F(BakedPictures, AreBledAlreadyAsTheGameWouldBleedThem) {
    const std::vector<std::string> pictures = PicturesIn("");
    ASSERT_THAT(pictures, testing::Contains("ui/art/logo.png"));
    for (const std::string& path : pictures) {
        const Picture baked = Picture::Decode(ContentFiles::Read(path));
        EXPECT_TRUE(baked.isBled) << path;
        Picture again = baked;
        again.isBled = false;
        again.BleedIntoClearPixels();
        EXPECT_TRUE(again.bytes == baked.bytes) << path;
    }
}

} // namespace
