/*
 * Follows a question from the help articles to a chat with staff, and shoots the chat that a
 * blocked account can open. The typed message and the staff reply are in the language of the run.
 */
#include "services/navigation/navigator.h"
#include "tours/tour.h"

TEST_P(Tour, Support)
{
    const bool persian = GetParam() == Language::fa;
    rig.startSignedIn();
    Navigator::push(Routes::support);
    rig.item("faqCategory");
    rig.settle();
    rig.click(*rig.findAll("faqCategory").at(1));
    rig.shoot("support");
    rig.click(*rig.findAll("faqArticle").first());
    rig.shoot("support-article");

    rig.click("contactAboutArticle");
    rig.click("message");
    rig.type(persian ? "سلام، وسط بازی قطع شدم و نتیجه را ندیدم." : "Hello, I was cut off and never saw the result.");
    rig.shoot("support-chat-new");
    rig.click("send");
    // The reply is made after the message is sent, and the wait leaves it time to arrive before
    // the chat is left and opened again from the list.
    rig.server().control("staff_reply",
                         {{"body",
                           persian ? "سلام! نتیجه ثبت شده و جایزه واریز شد."
                                   : "Hello! The result is in, and your prize has been paid."}});
    rig.wait(6s);
    rig.click("back");
    rig.click("back");
    rig.click("conversations");
    rig.item("conversation");
    rig.shoot("support-conversations");
    rig.click("conversation");
    rig.item("message");
    rig.shoot("support-chat");
}

TEST_P(Tour, AccountBlocked)
{
    rig.startSignedIn({{"blocked", true}});
    rig.item("accountBlocked");
    rig.shoot("account-blocked");
    rig.click("gateAction");
    rig.item("message");
    rig.shoot("account-blocked-chat");
}
