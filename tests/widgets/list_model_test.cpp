#include "support/test_environment.h"
#include "widgets/model/list_model.h"

#include <QEasingCurve>

namespace {

// Borrows a meta-object, since these tests are not run through moc.
struct Card {
    static constexpr const QMetaObject& staticMetaObject = QEasingCurve::staticMetaObject;

    char name;
    bool playable = false;

    char key() const { return name; }
    bool operator==(const Card&) const = default;
};

} // namespace

TEST(ListModel, RowsKeepTheirIdentityAndOnlyChangedOnesAreTouched)
{
    ListModel<Card> hand;
    hand.replace({{'a'}, {'b'}, {'c'}, {'d'}});
    const QPersistentModelIndex b = hand.index(1);
    const QPersistentModelIndex d = hand.index(3);
    QList<int> touched;
    QObject::connect(&hand, &QAbstractItemModel::dataChanged, [&](const QModelIndex& row) { touched << row.row(); });

    const std::vector<Card> wanted{{'d'}, {'e'}, {'a', true}, {'b'}};
    hand.replace(wanted);

    EXPECT_TRUE(hand.rows() == wanted);
    EXPECT_EQ(d.row(), 0);
    EXPECT_EQ(b.row(), 3);
    EXPECT_EQ(touched, QList<int>{2});
}
