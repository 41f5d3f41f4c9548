/*
 * Checks the vertices that canvas images generate and the draw batches built from them. The first
 * test switches one image between sliced and filled modes and reads its mesh again after each
 * group of setters. The second runs a mesh modifier over an image, then compares the kind and
 * stencil value of each batch, in order, for a scene with a mask. Images sit centred on their
 * origin, so expected edges lie half a size either side of zero.
 */
#include "CanvasFixture.h"

#include "engine/canvas/Mask.h"

namespace canvastest {

using GraphicTest = CanvasFixture;

namespace {
// Tints the top of a mesh: a stand-in for a gradient effect.
class TopTint : public Component, public IMeshModifier {
    RF_COMPONENT(TopTint, Component)
public:
    void modifyMesh(VertexHelper& mesh) override {
        float top = -1e9f;
        // The exact comparison below works because top is a copy of one vertex's own y.
        for (const auto& v : mesh.vertices) top = std::max(top, v.position.y);
        for (auto& v : mesh.vertices)
            if (v.position.y == top) v.color = Color(1, 0, 0, 1);
    }
};

Vec2 extent(const VertexHelper& vh, bool max) {
    // Needs a non-empty mesh, since front() seeds the result. Each axis is taken separately,
    // giving a corner of the bounding box.
    Vec2 e = vh.vertices.front().position;
    for (const auto& v : vh.vertices) e = max ? glm::max(e, Vec2(v.position)) : glm::min(e, Vec2(v.position));
    return e;
}
}  // namespace

TEST_F(GraphicTest, SlicedKeepsCornersAndFilledCutsTheQuad) {
    auto pixels = std::make_shared<engine::Image>();
    pixels->width = pixels->height = 32;
    pixels->rgba.assign(32 * 32 * 4, 255);
    Image* img = image("Panel", nullptr, Vec2(0), Vec2(300, 100));
    img->setSprite(Sprite::fromImage(pixels, Vec4(8, 8, 8, 8)));
    img->setType(Image::Type::Sliced);
    const VertexHelper& sliced = img->mesh();
    EXPECT_EQ(sliced.triangleCount(), 9u * 2u);
    // The corner quad keeps the border's size whatever the rectangle's.
    bool corner = false;
    // Steps one quad, four vertices, at a time; i and i + 2 are opposite corners. With an 8
    // border, the lower left quad runs from (-150, -50) to (-142, -42).
    for (std::size_t i = 0; i + 3 < sliced.vertices.size(); i += 4)
        if (sliced.vertices[i].position == Vec3(-150, -50, 0) &&
            sliced.vertices[i + 2].position == Vec3(-142, -42, 0))
            corner = true;
    EXPECT_TRUE(corner);

    img->setType(Image::Type::Filled);
    img->setFillMethod(Image::FillMethod::Horizontal);
    img->setFillAmount(0.25f);
    // A quarter of 300 is 75, filled from the left edge at -150, so the right end is at -75.
    EXPECT_EQ(extent(img->mesh(), true).x, -150 + 75);
    img->setFillOrigin(1);
    EXPECT_EQ(extent(img->mesh(), false).x, 150 - 75);
    img->setFillMethod(Image::FillMethod::Radial360);
    img->setFillAmount(0);
    // Checked directly, as extent() cannot read an empty mesh.
    EXPECT_TRUE(img->mesh().vertices.empty());
}

TEST_F(GraphicTest, MeshModifiersChangeTheMeshAndMasksBatchTheStencil) {
    Image* img = image("Bar", nullptr, Vec2(0), Vec2(100, 20));
    img->gameObject().addComponent<TopTint>();
    int red = 0;
    for (const auto& v : img->mesh().vertices) red += v.color == Color(1, 0, 0, 1) ? 1 : 0;
    EXPECT_EQ(red, 2);

    // A mask draws its shape into the stencil around its children; neighbours batch together.
    Image* maskImage = image("Mask", nullptr, Vec2(0), Vec2(100));
    maskImage->gameObject().addComponent<Mask>();
    image("Child", &maskImage->transform(), Vec2(0), Vec2(50));
    image("After", nullptr, Vec2(0), Vec2(50));
    image("After2", nullptr, Vec2(10), Vec2(50));
    CanvasRenderer r;
    r.build(*canvas_);
    using K = CanvasRenderer::Batch::Kind;
    std::vector<std::pair<K, int>> got;
    for (const auto& b : r.batches()) got.emplace_back(b.kind, b.stencil);
    // Bar is the first draw, the masked child draws at stencil 1, and After and After2 share the
    // last batch.
    const std::vector<std::pair<K, int>> want = {
        {K::Draw, 0}, {K::MaskPush, 0}, {K::Draw, 1}, {K::MaskPop, 0}, {K::Draw, 0}};
    EXPECT_EQ(got, want);
}

}  // namespace canvastest
