// The sister games the app promotes: both databases filled, each game with a painted icon
// and an id that may become a store link, and never the running app itself.
#include "app/CrossPromoGames.h"

#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/CrossPromo/PackageId.h"
#include "platform/engine/Application.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Plinth::Modules::CrossPromo::PackageId;

// Fills a fresh config, then walks the two databases side by side, so entry i of one must be the
// same game as entry i of the other.
TEST(CrossPromoGamesTest, BothPlatformsPromoteTheSameSisterGamesWithPaintedIcons) {
    BpTest::EngineTestContext engine;
    Plinth::PlinthConfig config;
    App::CrossPromoGames::Fill(config);
    ASSERT_NE(config.CrossPromo.AndroidDatabase, nullptr);
    ASSERT_NE(config.CrossPromo.IosDatabase, nullptr);
    const auto& android = config.CrossPromo.AndroidDatabase->GetEntries();
    const auto& ios = config.CrossPromo.IosDatabase->GetEntries();
    ASSERT_GE(android.size(), 2u);
    // Fatal on purpose: the loop uses one index for both lists, and unequal sizes would read past
    // the end of the shorter one.
    ASSERT_EQ(android.size(), ios.size());
    std::set<std::string> ids;
    for (std::size_t i = 0; i < android.size(); ++i) {
        for (const auto* entry : {&android[i], &ios[i]}) {
            EXPECT_TRUE(PackageId::IsValid(entry->Id)) << entry->Id;
            EXPECT_TRUE(PackageId::IsValidTrackId(entry->TrackId)) << entry->TrackId;
            EXPECT_NE(entry->Id, Engine::Application::GetIdentifier());
            EXPECT_FALSE(entry->AppName.empty());
            // These two stop the test because the next lines read through the pointers.
            ASSERT_NE(entry->Icon, nullptr) << entry->Id;
            ASSERT_NE(entry->Icon->Texture, nullptr) << "painted, not loaded";
            EXPECT_GT(entry->Icon->Texture->Width, 0);
            ids.insert(entry->Id);
        }
        EXPECT_EQ(android[i].AppName, ios[i].AppName);
    }
    // The set drops duplicates, so with 3 games per platform it must hold 6 ids. An id repeated
    // within a database, or shared between the two, makes it smaller.
    EXPECT_EQ(ids.size(), android.size() * 2) << "every id once";
}

} // namespace
