/*
 * Gives every MatchingGrid a table interface for Qt's accessibility system: a factory registered
 * with Qt recognises the grid by its class name and wraps it, and the wrapper fetches the
 * description from the grid each time one is requested, so it always matches what the grid shows
 * at that moment.
 */
#include "ui/grid_accessible.h"

#include "ui/matching_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace stablematch {

namespace {

class GridAccessible final : public QAccessibleWidget {
public:
    explicit GridAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return static_cast<const MatchingGrid*>(widget())->readerDescription();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object)
{
    // Qt's meta-object reports the name qualified by its namespace, so the comparison includes
    // "stablematch::".
    if (className == QLatin1String("stablematch::MatchingGrid") && object != nullptr && object->isWidgetType())
        return new GridAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installGridAccessibility()
{
    // A function-local static is initialised only once, so the factory is registered on the first
    // call alone.
    static const bool installed = [] {
        QAccessible::installFactory(gridAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace stablematch
