/*
 * Gives each LatticeView a list-shaped accessible interface with one child item per diagram node.
 * The factory hands Qt a LatticeViewAccessible for any object whose class name matches the view's.
 * That interface creates NodeAccessible children lazily, registers them with QAccessible so that
 * each gets an id, and deletes them through those ids when it is itself destroyed. Node items
 * cache nothing: they read name, description, geometry and selection from the view on each query,
 * so they follow whatever diagram is current and report themselves invalid once their index is
 * past the node count.
 */
#include "ui/lattice_accessible.h"

#include "ui/lattice_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace stablematch {

namespace {

// One node of the diagram. It holds no copy of the node: what it says is read from the view
// when asked, and it is no longer valid once the diagram has fewer nodes.
class NodeAccessible final : public QAccessibleInterface {
public:
    NodeAccessible(LatticeView* view, int node) : m_view(view), m_node(node) {}

    // Valid only while the view still exists (the QPointer turns null when it is deleted) and the
    // diagram still has a node at this index; text, rect and state check this before indexing
    // nodes().
    [[nodiscard]] bool isValid() const override { return m_view != nullptr && m_node < m_view->nodeCount(); }
    // No QObject backs a single node, so this is null; the item is reached through its parent's
    // child calls.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return m_view != nullptr ? m_view->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        const LatticeView::Node& node = m_view->nodes()[static_cast<std::size_t>(m_node)];
        switch (kind) {
        case QAccessible::Name:
            // A node without a name falls back to its drawn text.
            return node.name.isEmpty() ? node.text : node.name;
        case QAccessible::Description:
            return node.description;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    [[nodiscard]] QRect rect() const override
    {
        if (!isValid())
            return {};
        // nodeRect is in view coordinates and may be fractional: toAlignedRect takes the smallest
        // integer rectangle that covers it, and only the corner is mapped to the screen because
        // the size stays the same.
        const QRect local = m_view->nodeRect(m_node).toAlignedRect();
        return {m_view->mapToGlobal(local.topLeft()), local.size()};
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        // A stale item reports nothing but invalid, so a screen reader holding it reads no
        // leftover flags.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // Selection is the clicked node, focus is the keyboard's current node; focus counts only
        // while the view widget itself has keyboard focus.
        state.selected = m_view->selected() == m_node;
        state.focused = m_view->hasFocus() && m_view->current() == m_node;
        state.invisible = !m_view->isVisible();
        return state;
    }

private:
    QPointer<LatticeView> m_view;
    int m_node;
};

class LatticeViewAccessible final : public QAccessibleWidget {
public:
    explicit LatticeViewAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {}
    LatticeViewAccessible(const LatticeViewAccessible&) = delete;
    LatticeViewAccessible& operator=(const LatticeViewAccessible&) = delete;

    ~LatticeViewAccessible() override
    {
        // The ids are kept until the view's interface goes, even when the diagram shrinks; the
        // items they name report themselves invalid meanwhile.
        for (const QAccessible::Id id : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    [[nodiscard]] int childCount() const override { return view()->nodeCount(); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Each node's interface is made once, when first asked for, and kept with its id
        // for as long as the view is: a screen reader may hold on to it.
        while (m_children.size() <= static_cast<std::size_t>(index)) {
            // Items are made for every index up to the one asked for, so a position in m_children
            // always equals the node index given to its NodeAccessible.
            auto* node = new NodeAccessible(view(), static_cast<int>(m_children.size()));
            m_children.push_back(QAccessible::registerAccessibleInterface(node));
        }
        return QAccessible::accessibleInterface(m_children[static_cast<std::size_t>(index)]);
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only indices both in the current diagram and already created are searched; an item never
        // created, or one past the current node count, gives -1.
        for (int index = 0; index < childCount() && static_cast<std::size_t>(index) < m_children.size(); ++index) {
            if (QAccessible::accessibleInterface(m_children[static_cast<std::size_t>(index)]) == child)
                return index;
        }
        return -1;
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt passes screen coordinates, nodeAt takes view coordinates and gives a negative value
        // when the point is on no node.
        const int node = view()->nodeAt(view()->mapFromGlobal(QPoint(x, y)));
        return node >= 0 ? child(node) : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override
    {
        return view()->hasFocus() && view()->current() >= 0 ? child(view()->current()) : nullptr;
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        // The value follows the keyboard's node, for readers that read only the focused widget.
        if (kind == QAccessible::Value && view()->current() >= 0) {
            // Asking for the current node's child creates its item if it does not exist yet.
            const QAccessibleInterface* current = child(view()->current());
            const QString description = current->text(QAccessible::Description);
            return current->text(QAccessible::Name) + (description.isEmpty() ? QString() : QStringLiteral(": ") + description);
        }
        return QAccessibleWidget::text(kind);
    }

private:
    [[nodiscard]] LatticeView* view() const { return static_cast<LatticeView*>(widget()); }

    mutable std::vector<QAccessible::Id> m_children;
};

QAccessibleInterface* latticeAccessibleFactory(const QString& className, QObject* object)
{
    // Qt offers every installed factory each object's class name; null leaves other classes to
    // other factories. The name includes the namespace, so it has to follow LatticeView if the
    // class is renamed or moved.
    if (className == QLatin1String("stablematch::LatticeView") && object != nullptr && object->isWidgetType())
        return new LatticeViewAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installLatticeAccessibility()
{
    // A function-local static runs the lambda only once, so repeated calls never install the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(latticeAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace stablematch
