/*
 * Shoots the academy from its front page to a completed lesson, and the origin story at several
 * reading positions. Both tests open the same guide route with a different kind and move down the
 * long pages with scrollTo. The academy test completes four lessons first, so its pages start from
 * some progress.
 */
#include "features/academy/course/academy_lesson.h"
#include "features/academy/course/academy_progress_service.h"
#include "services/navigation/navigator.h"
#include "tours/tour.h"

namespace {

// The fraction runs over the scrollable distance, not the full content: with a contentHeight of
// 2000 and a height of 800, 0.72 gives a contentY of 864.
void scrollTo(ViewRig& rig, double fraction)
{
    auto& area = rig.item("readingArea");
    area.setProperty("contentY", fraction * (area.property("contentHeight").toDouble() - area.height()));
    rig.wait(600ms);
}

} // namespace

TEST_P(Tour, Academy)
{
    rig.startSignedIn();
    for (int step = 1; step <= 4; ++step)
        AcademyProgressService::completeLesson(AcademyLessonsData::byPathStep(step)->id);
    Navigator::push(Routes::hokmGuide, HokmGuideKind::tutorial);
    rig.item("academy");
    rig.settle();
    rig.shoot("academy");
    rig.click(*rig.findAll("topic").at(2));
    rig.shoot("academy-topics");

    rig.click("lessonCard");
    rig.shoot("academy-lesson");
    rig.click("quizOption");
    scrollTo(rig, 0.72);
    rig.shoot("academy-quiz");
    rig.click("completeLesson");
    scrollTo(rig, 1);
    rig.shoot("academy-lesson-completed");
}

TEST_P(Tour, OriginStory)
{
    rig.startSignedIn();
    Navigator::push(Routes::hokmGuide, HokmGuideKind::originStory);
    rig.settle();
    rig.shoot("origin-story");
    for (const int percent : {30, 42, 60, 75, 100}) {
        scrollTo(rig, percent / 100.0);
        rig.shoot(QString("origin-story-%1").arg(percent));
    }
}
