/*
 * Covers two ways to get a single instance: one built on the first read, and one that is the first
 * live object of its class and null when there is none.
 */
#include "Plinth/PreloadedAssetSingleton.h"
#include "Plinth/Singleton.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SaveManager : public Plinth::Singleton<SaveManager> {
public:
    static inline int Constructed = 0;
    // Counts constructions, so a second hidden instance would show even if the addresses matched.
    SaveManager() { ++Constructed; }
    int Value = 0;
};

class PlinthConfig : public Plinth::PreloadedAssetSingleton<PlinthConfig> {
public:
    explicit PlinthConfig(int id) : Id(id) {}
    int Id;
};

TEST(SingletonTest, TheFirstReadMakesTheOnlyInstance) {
    SaveManager& first = SaveManager::Instance();
    first.Value = 7;
    EXPECT_EQ(&SaveManager::Instance(), &first);
    EXPECT_EQ(SaveManager::Instance().Value, 7);
    EXPECT_EQ(SaveManager::Constructed, 1);
}

TEST(PreloadedAssetSingletonTest, TheFirstLoadedAssetIsTheInstance) {
    EXPECT_EQ(PlinthConfig::Instance(), nullptr);
    auto first = std::make_unique<PlinthConfig>(1);
    auto second = std::make_unique<PlinthConfig>(2);
    ASSERT_NE(PlinthConfig::Instance(), nullptr);
    EXPECT_EQ(PlinthConfig::Instance()->Id, 1);

    // Destroying an object that is not the instance must leave the slot alone.
    second.reset();
    EXPECT_EQ(PlinthConfig::Instance()->Id, 1);
    first.reset();
    EXPECT_EQ(PlinthConfig::Instance(), nullptr) << "an unloaded asset is not left behind";
    // After the slot is emptied, the next object constructed claims it.
    auto third = std::make_unique<PlinthConfig>(3);
    EXPECT_EQ(PlinthConfig::Instance()->Id, 3);
}

} // namespace
