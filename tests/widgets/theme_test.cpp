#include "support/test_environment.h"
#include "widgets/paint/outline.h"
#include "widgets/theme/app_assets.h"
#include "widgets/theme/curves.h"

TEST(Curves, HaveTheShapesOfTheirBezierDefinitions)
{
    EXPECT_NEAR(Ease::out(0.5), 0.6846, 1e-4);
    EXPECT_NEAR(Ease::outCubic(0.5), 0.8751, 1e-4);
    EXPECT_NEAR(Ease::inOut(0.5), 0.5, 1e-6);
    EXPECT_GT(Ease::outBack(0.7), 1);
    EXPECT_EQ(Ease::elasticOut(1), 1);
}

TEST(Outline, ABevelNeverCrossesItself)
{
    const auto path = Outline::path(Outline::Bevel, {0, 0, 120, 60}, 100);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(30, 0));
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 120, 60));
}

TEST(AppAssets, DeriveTheRoomAndTheCardBackFromTheTable)
{
    using testing::EndsWith;
    EXPECT_THAT(AppAssets::roomBackgroundForTable("tables/table_7.png").toStdString(), EndsWith("desktop_bg_7.jpg"));
    EXPECT_THAT(AppAssets::roomBackgroundForTable("tables/free.png").toStdString(), EndsWith("desktop_bg_free.jpg"));
    EXPECT_THAT(AppAssets::tableBackCardForTable("tables/table_7.png").toStdString(), EndsWith("back_card_7.png"));
    EXPECT_THAT(AppAssets::tableBackCardForTable("tables/custom.png").toStdString(), EndsWith("back_card_free.png"));
}
