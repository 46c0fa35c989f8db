#ifndef TALLIMO_QMLMODELS_P_H
#define TALLIMO_QMLMODELS_P_H

// The QML module's list models: the categories, the units of one category,
// and the units that typed text may name.

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>

#include <QAbstractListModel>
#include <QList>
#include <QVariant>

namespace Tallimo
{
namespace Qml
{

// The roles every unit list has; UnitSearchModel adds its own after them.
enum UnitRole {
    NameRole = Qt::UserRole + 1, // the unit's name ("kilometer")
    SymbolRole,                  // its symbol ("km")
    DescriptionRole,             // the same as the name: the catalogue's description of the unit
    UnitIdRole,                  // its Tallimo::UnitId
    CommonRole,                  // whether its category offers it first (mostCommonUnits)
    CategoryRole,                // its category's name
    KindRole,                    // UnitSearchModel: how the text matched (a UnitMatch::Kind name)
    MatchedNameRole,             // UnitSearchModel: the lookup name that matched
};

// A list of units with the roles above; the subclasses say which units.
class UnitListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_matches.size()); }
    // The row's role as QML names it ("name", "symbol", ...): for delegates
    // and tests that read a row without a view.
    Q_INVOKABLE QVariant get(int row, const QString &role) const;

Q_SIGNALS:
    void countChanged();

protected:
    // Replaces the rows.
    void setMatches(const QList<UnitMatch> &matches);

private:
    QList<UnitMatch> m_matches;
};

// The units of one category, in the category's order. `category` is the
// category's name, or its Tallimo::CategoryId.
class UnitsModel : public UnitListModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant category READ category WRITE setCategory NOTIFY categoryChanged)

public:
    explicit UnitsModel(QObject *parent = nullptr);

    QVariant category() const { return m_category; }
    void setCategory(const QVariant &category);

Q_SIGNALS:
    void categoryChanged();

private:
    QVariant m_category;
};

// The units that `text` may name, best first, as Converter::findUnits()
// ranks them; updated as the text changes. `maxResults` bounds the list
// (-1, the default, for all).
class UnitSearchModel : public UnitListModel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maxResults READ maxResults WRITE setMaxResults NOTIFY maxResultsChanged)

public:
    explicit UnitSearchModel(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int maxResults() const { return m_maxResults; }
    void setMaxResults(int maxResults);

Q_SIGNALS:
    void textChanged();
    void maxResultsChanged();

private:
    void search();

    QString m_text;
    int m_maxResults = -1;
};

// The categories, in ascending CategoryId order. Roles: name, description,
// categoryId.
class CategoriesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum Role { NameRole = Qt::UserRole + 1, DescriptionRole, CategoryIdRole };

    explicit CategoriesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_categories.size()); }
    Q_INVOKABLE QVariant get(int row, const QString &role) const;

private:
    QList<UnitCategory> m_categories;
};

} // namespace Qml
} // namespace Tallimo

#endif
