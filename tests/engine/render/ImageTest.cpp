/*
 * Checks how images and meshes come in: PNG and SVG bytes decoded to RGBA, textures and meshes
 * loaded by asset name, and bad input refused. The plain tests run without a window. TextureTest
 * takes the fixture's GL context, since it loads a texture, draws it on a quad and reads the frame
 * back. The mesh tests check counts, colours and normals of loaded meshes, then the winding of the
 * built-in shapes.
 */
#include "RenderFixture.h"

#include "engine/render/ImageIO.h"
#include "engine/render/Texture.h"

#include <unistd.h>
#include <filesystem>

namespace rendertest {

TEST(Image, PngRoundTripsAndBadBytesAreRefused) {
    Image img{3, 2, {}};
    // The values run from 0 to 230, so none wraps in a byte and no two match: a swapped channel,
    // row or pixel would show.
    for (int i = 0; i < 3 * 2 * 4; ++i) img.rgba.push_back(static_cast<std::uint8_t>(i * 10));
    // The process id keeps test processes that run at the same time off each other's file.
    const auto file =
        std::filesystem::temp_directory_path() / ("render_roundtrip-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(savePng(img, file));
    std::string error;
    auto back = loadImageFile(file, 0, 0, &error);
    // Removed before the check, because a failed ASSERT returns at once and would leave the file
    // behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, img.rgba);

    const unsigned char junk[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(decodePng(junk, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(decodeSvg(junk, 0, 0, &error));
    EXPECT_FALSE(savePng(Image{4, 4, {}}, file));  // no pixels
}

TEST(Image, SvgRendersAtItsOwnOrARequestedSize) {
    Runtime rt({RUINFIELD_TEST_CONTENT, {}});
    auto own = loadImageAsset(rt.assets(), "render/Textures/Dot");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->width, 32);
    EXPECT_EQ(own->height, 16);
    // Twice the own width of 32, so the height follows as 16 * 2 = 32.
    auto big = loadImageAsset(rt.assets(), "render/Textures/Dot", 64);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->height, 32);  // proportions kept
    // Left half red and opaque, right half clear.
    const auto at = [&](int x, int y) {
        // Four bytes a pixel, row after row: (48, 8) starts at byte (8 * 64 + 48) * 4 = 2240.
        return &big->rgba[static_cast<std::size_t>((y * big->width + x) * 4)];
    };
    EXPECT_EQ(at(8, 8)[0], 255);
    EXPECT_EQ(at(8, 8)[3], 255);
    EXPECT_EQ(at(48, 8)[3], 0);
}

TEST(Image, TextureWithoutAContextFailsCleanly) {
    // 2 * 2 * 4 = 16 bytes make the image itself valid, which leaves the lack of a context as the
    // reason for the null.
    Image img{2, 2, std::vector<std::uint8_t>(16, 255)};
    EXPECT_EQ(Texture::fromImage(img), nullptr);
}

class TextureTest : public RenderFixture {};

TEST_F(TextureTest, AssetLoaderFindsSvgAndDrawsIt) {
    auto tex = rt_->assets().load<Texture>("render/Textures/Dot");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 32);
    EXPECT_EQ(tex->height(), 16);
    EXPECT_EQ(rt_->assets().load<Texture>("render/Textures/Dot"), tex);  // cached
    EXPECT_EQ(rt_->assets().load<Texture>("render/Textures/Missing"), nullptr);

    // A blended quad with the texture fills the view: red on the left, and the background
    // through the clear right half.
    Camera* cam = camera({0, 0, -1}, {0, 0, 0});
    cam->setOrthographic(true);
    cam->setOrthographicSize(0.5f);
    cam->setClearFlags(ClearFlags::SolidColor);
    cam->setBackgroundColor({0, 0, 1, 1});
    GameObject* g = rt_->world().create("quad");
    // The view is 1 unit high (twice 0.5) and 270 / 480 = 0.5625 wide, so this scale makes the
    // quad cover it exactly.
    g->transform().setLocalScale({static_cast<float>(kWidth) / kHeight, 1, 1});
    auto* r = g->addComponent<MeshRenderer>();
    r->setMesh(Mesh::quad());
    r->material().shading = Shading::Transparent;
    r->material().texture = tex;
    frame();
    const Image img = renderer_->readPixels();
    const Vec4 left = pixel(img, kWidth / 4, kHeight / 2);
    const Vec4 right = pixel(img, kWidth * 3 / 4, kHeight / 2);
    EXPECT_GT(left.x, 0.9f);
    EXPECT_LT(left.z, 0.1f);
    EXPECT_GT(right.z, 0.9f);  // the background through the clear half
}

}  // namespace rendertest

namespace rendertest {

TEST(MeshAssets, BuiltinsAndMeshFilesLoadAndBadOnesAreRefused) {
    Runtime rt({RUINFIELD_TEST_CONTENT, {}});
    // No host is attached here, so the test registers the loaders itself before the first load.
    registerRenderAssetLoaders(rt.assets());
    auto cube = rt.assets().load<Mesh>("Builtin/Cube");
    ASSERT_TRUE(cube);
    // Six faces with four corners apiece: corners are not shared between faces, so each face keeps
    // its own flat normal.
    EXPECT_EQ(cube->positions.size(), 24u);
    EXPECT_EQ(cube->bounds().size(), Vec3(1));
    auto wedge = rt.assets().load<Mesh>("render/Meshes/Wedge");
    ASSERT_TRUE(wedge);
    EXPECT_EQ(wedge->indices.size(), 6u);
    ASSERT_EQ(wedge->colors.size(), 4u);
    EXPECT_EQ(wedge->colors[1], Color(0, 1, 0, 1));
    EXPECT_NEAR(wedge->colors[3].w, 128 / 255.0f, 1e-6f);
    wedge->computeNormals();
    ASSERT_EQ(wedge->normals.size(), 4u);
    EXPECT_NEAR(glm::length(wedge->normals[2]), 1, 1e-5f);
    EXPECT_EQ(rt.assets().load<Mesh>("render/Meshes/Broken"), nullptr);
    EXPECT_EQ(rt.assets().load<Mesh>("render/Meshes/Nowhere"), nullptr);
}

TEST(MeshAssets, PrimitivesFaceOutward) {
    // Clockwise faces are the front in a left-handed space: each face's winding must agree
    // with its normal, which points away from the centre.
    for (const auto& m : {Mesh::cube(), Mesh::sphere(12), Mesh::quad()}) {
        for (std::size_t i = 0; i < m->indices.size(); i += 3) {
            const Vec3 a = m->positions[m->indices[i]], b = m->positions[m->indices[i + 1]],
                       c = m->positions[m->indices[i + 2]];
            const Vec3 face = glm::cross(b - a, c - a);
            // A triangle without area has a zero cross product and so no winding to compare.
            ASSERT_GT(glm::length(face), 1e-6f);
            // For a = (0,0,0), b = (0,1,0), c = (1,0,0), clockwise seen from -z, the cross product
            // is (0,0,-1), toward the viewer. The sign is enough, as a sphere's corner normals
            // need not equal the face's.
            EXPECT_GT(glm::dot(face, m->normals[m->indices[i]]), 0);
        }
    }
}

}  // namespace rendertest
