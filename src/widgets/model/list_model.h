// A list for a Repeater or a ListView, whose rows are the values of one struct.
#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>

#include <algorithm>
#include <vector>

// Row is a Q_GADGET with operator==. Each of its Q_PROPERTYs is a role, which a delegate takes as a required property.
// If Row has a key() that is unique in the list, a row keeps its delegate wherever it moves; otherwise rows are matched
// by position. Either way, replace() touches only the delegates whose row differs.
template <class Row>
class ListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<Row>& rows() const { return m_rows; }
    const Row* find(int row) const { return row >= 0 && row < rowCount() ? &m_rows[row] : nullptr; }

    void replace(std::vector<Row> wanted)
    {
        if constexpr (requires(const Row& row) { row.key(); })
            arrangeByKey(wanted);
        const int kept = std::min(rowCount(), static_cast<int>(wanted.size()));
        erase(kept, rowCount());
        for (int row = 0; row < kept; ++row)
            assign(row, std::move(wanted[row]));
        insert(kept, wanted.begin() + kept, wanted.end());
    }

    // The same for a Row that only adds properties to the record it derives from.
    template <class Record>
    void replaceFrom(const std::vector<Record>& records)
    {
        std::vector<Row> wanted;
        for (const auto& record : records)
            wanted.push_back({record});
        replace(std::move(wanted));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Row* row = find(index.row());
        return row ? Row::staticMetaObject.property(role - Qt::UserRole).readOnGadget(row) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int property = 0; property < Row::staticMetaObject.propertyCount(); ++property)
            names.insert(Qt::UserRole + property, Row::staticMetaObject.property(property).name());
        return names;
    }

private:
    using Iterator = typename std::vector<Row>::const_iterator;

    // Removes, moves and inserts rows until the keys stand as in `wanted`.
    void arrangeByKey(const std::vector<Row>& wanted)
    {
        for (int row = rowCount() - 1; row >= 0; --row) {
            if (std::ranges::find(wanted, m_rows[row].key(), &Row::key) == wanted.end())
                erase(row, row + 1);
        }
        for (int row = 0; row < std::ssize(wanted); ++row) {
            const auto place = m_rows.begin() + row;
            const auto found = std::ranges::find(place, m_rows.end(), wanted[row].key(), &Row::key);
            if (found == m_rows.end()) {
                insert(row, wanted.begin() + row, wanted.begin() + row + 1);
            } else if (found != place) {
                const int from = static_cast<int>(found - m_rows.begin());
                beginMoveRows({}, from, from, {}, row);
                std::rotate(place, found, found + 1);
                endMoveRows();
            }
        }
    }

    void assign(int row, Row value)
    {
        if (m_rows[row] == value)
            return;
        const auto roles = changedRoles(m_rows[row], value);
        m_rows[row] = std::move(value);
        Q_EMIT dataChanged(index(row), index(row), roles);
    }

    // A delegate rewrites only the properties named, which matters for rows that move on every frame. None names all,
    // for a row that differs in no property.
    static QList<int> changedRoles(const Row& before, const Row& after)
    {
        QList<int> roles;
        for (int property = 0; property < Row::staticMetaObject.propertyCount(); ++property) {
            const auto meta = Row::staticMetaObject.property(property);
            if (meta.readOnGadget(&before) != meta.readOnGadget(&after))
                roles << Qt::UserRole + property;
        }
        return roles;
    }

    void insert(int row, Iterator first, Iterator last)
    {
        if (first == last)
            return;
        beginInsertRows({}, row, row + static_cast<int>(last - first) - 1);
        m_rows.insert(m_rows.begin() + row, first, last);
        endInsertRows();
    }

    void erase(int first, int end)
    {
        if (first == end)
            return;
        beginRemoveRows({}, first, end - 1);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + end);
        endRemoveRows();
    }

    std::vector<Row> m_rows;
};
