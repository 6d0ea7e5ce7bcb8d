/*
 * Builds a floor object with a tile setter, runs one frame and inspects the children it has laid.
 * Lay does the set-up for the tests, with a fixed origin and fixed steps, so a test chooses just
 * the number of templates, rows and columns. Tiles come row by row, which lets a child's index
 * stand for its grid point.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "game/extras/TileSetter.h"

namespace roomie {
namespace {

class TileSetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        world = std::make_unique<World>();
        AddEngineSystems(*world);
    }
    // A tile setter with `templates` templates; frames run until it has laid its tiles.
    SceneObject* Lay(int templates, int rows, int columns) {
        SceneObject* floor = SceneObject::Create("Floor");
        // The floor stays inactive until the fields are filled, so the setter can't start with no
        // templates and no counts. Activating it and running a frame then lays the tiles.
        floor->SetActive(false);
        auto* setter = floor->AddComponent<TileSetter>();
        for (int t = 0; t < templates; ++t)
            setter->tiles.emplace_back(SceneObject::Create("T" + std::to_string(t), &world->templates()));
        setter->startX = -1;
        setter->startY = 2;
        setter->stepX = 0.5f;
        setter->stepY = 0.25f;
        setter->yCount = rows;
        setter->xCount = columns;
        floor->SetActive(true);
        world->Frame(1.0f / 60);
        return floor;
    }
    std::unique_ptr<World> world;
};

TEST_F(TileSetterTest, TwoTemplatesMakeACheckerboardRowByRow) {
    SceneObject* floor = Lay(2, 3, 3);
    ASSERT_EQ(floor->childCount(), 9);
    // Row 0 begins with T0 and row 1, at index 3, with T1, so neighbours differ down the columns
    // too.
    const char* expected[9] = {"T0", "T1", "T0", "T1", "T0", "T1", "T0", "T1", "T0"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(floor->child(k)->name(), expected[k]) << k;
}

TEST_F(TileSetterTest, TilesLieFlatOnTheirGridPoints) {
    SceneObject* floor = Lay(1, 2, 2);
    ASSERT_EQ(floor->childCount(), 4);
    const Vector3 last = floor->child(3)->transform().position();  // row 1, column 1
    // Column 1 gives x = -1 + 0.5, and row 1 gives z = 2 - 0.25: rows run towards smaller z, and
    // startY and stepY act on z.
    EXPECT_NEAR(last.x, -0.5f, 1e-5f);
    EXPECT_NEAR(last.y, 0.05f, 1e-5f);
    EXPECT_NEAR(last.z, 1.75f, 1e-5f);
    const Vector3 up = floor->child(0)->transform().up();
    EXPECT_NEAR(up.y, 0.0f, 1e-5f);  // a template's up now lies along the floor
}

TEST_F(TileSetterTest, NoRowsOrColumnsLayNothing) {
    EXPECT_EQ(Lay(2, 0, 5)->childCount(), 0);
    EXPECT_EQ(Lay(2, 5, 0)->childCount(), 0);
}

TEST_F(TileSetterTest, AnAbsurdCountIsRefusedWithAnError) {
    // Empties the log, so that the single line expected below can come only from this call.
    Log::Drain();
    EXPECT_EQ(Lay(1, 100000, 100000)->childCount(), 0);
    const auto lines = Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(Lay(1, 100, 100)->childCount(), 10000) << "the limit itself still lays";
}

}  // namespace
}  // namespace roomie
