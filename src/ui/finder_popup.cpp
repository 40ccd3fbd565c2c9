#include "finder_popup.h"

#include "catalogue/catalogue.h"
#include "fonts.h"
#include "screen_placement.h"
#include "text.h"
#include "unit_text.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace telvaro {

namespace {

// What the popup shows under its field: one query of each kind.
const char* const HintText = "예: 25평 m2 · ㄷㅂ · psi kPa";

// The matches of a query and the value typed before its names, for the engine.
struct Answer {
    std::vector<finder::Match> matches;
    QString value;
};

Answer search(const QString& query, char decimalSeparator) {
    finder::FindResult found = finder::findWithValue(query.toStdString(), TFinderPopup::MaxMatches,
                                                     finder::numberFormatFor(decimalSeparator));
    return {std::move(found.matches), QString::fromStdString(found.value)};
}

// While the popup is shown: a mouse press anywhere outside it closes it and goes
// no further, as a press outside a menu does.
class PressOutside : public QObject {
public:
    explicit PressOutside(QWidget* popup) : QObject(popup), popup_(popup) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick: {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            const QRect shown(popup_->mapToGlobal(QPoint(0, 0)), popup_->size());
            if (popup_->isVisible() && !shown.contains(at)) {
                popup_->close();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* popup_;
};

// Where the compositor, not the program, places every window of its own.
bool compositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Assistive technology meets the popup as a window of its own, not as the
// frame a QFrame is taken for.
QAccessibleInterface* popupAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TFinderPopup::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

// --- TFinderEdit -------------------------------------------------------------

TFinderEdit::TFinderEdit(QWidget* parent) : QLineEdit(parent) {
    // Typed keys change the text; a change inside an input-method event is
    // reported once the event has also set the new pre-edit text.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!inInputMethod_) {
            emit queryChanged();
        }
    });
}

QString TFinderEdit::query() const {
    if (preedit_.isEmpty()) {
        return text();
    }
    const QString committed = text();
    const qsizetype at = cursorPosition();
    return committed.left(at) + preedit_ + committed.mid(at);
}

void TFinderEdit::reset() {
    preedit_.clear();
    clear();
}

void TFinderEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString before = query();
    inInputMethod_ = true;
    QLineEdit::inputMethodEvent(event);
    inInputMethod_ = false;
    preedit_ = event->preeditString();
    if (query() != before) {
        emit queryChanged();
    }
}

// --- TFinderPopup ------------------------------------------------------------

TFinderPopup::TFinderPopup(QWidget* owner, char decimalSeparator)
    : QFrame(owner, compositorPlacesWindows() && owner != nullptr
                        ? Qt::Widget
                        : Qt::Tool | Qt::FramelessWindowHint),
      decimalSeparator_(decimalSeparator), embedded_(!isWindow()) {
    static const bool accessible = [] {
        QAccessible::installFactory(popupAccessible);
        return true;
    }();
    static_cast<void>(accessible);
    setObjectName(QStringLiteral("FinderPopup"));
    setAccessibleName(QStringLiteral("단위 찾기"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFont(koreanFont(KoreanFont::Gulim, 13));

    FindLabel = new QLabel(QStringLiteral("단위 찾기"), this);
    FindLabel->setObjectName(QStringLiteral("FindLabel"));
    FindLabel->setTextFormat(Qt::PlainText);
    FindLabel->setFont(koreanFont(KoreanFont::Gulim, 15, true));
    FindLabel->setAccessibleName(FindLabel->text());

    FindEdit = new TFinderEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setFont(koreanFont(KoreanFont::Gulim, 15));
    FindEdit->setAccessibleName(FindLabel->text());
    FindLabel->setBuddy(FindEdit);
    FindEdit->installEventFilter(this);
    connect(FindEdit, &TFinderEdit::queryChanged, this, &TFinderPopup::updateMatches);

    FindHint = new QLabel(QString::fromUtf8(HintText), this);
    FindHint->setObjectName(QStringLiteral("FindHint"));
    FindHint->setTextFormat(Qt::PlainText);
    FindHint->setAccessibleName(FindHint->text());
    // Read out with the field too, where the focus is.
    FindEdit->setAccessibleDescription(FindHint->text());

    FindList = new QListWidget(this);
    FindList->setObjectName(QStringLiteral("FindList"));
    FindList->setAccessibleName(QStringLiteral("찾은 단위"));
    FindList->setFont(koreanFont(KoreanFont::Gulim, 15));
    FindList->setItemDelegate(new TUnitTextDelegate(FindList));
    FindList->setSelectionMode(QAbstractItemView::SingleSelection);
    FindList->setUniformItemSizes(true);
    FindList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keyboard stays in the field; the list follows its Up and Down.
    FindList->setFocusPolicy(Qt::NoFocus);
    connect(FindList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choose(FindList->row(item)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(FindLabel);
    layout->addWidget(FindEdit);
    layout->addWidget(FindHint);
    layout->addWidget(FindList, 1);

    pressOutside_ = new PressOutside(this);

    if (embedded_) {
        setAutoFillBackground(true);
        hide();
        // The keyboard going to another control of the window closes the panel,
        // as another window taking it closes the popup window.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (isVisible() && now != nullptr && !isAncestorOf(now)) {
                close();
            }
        });
    }
}

void TFinderPopup::popUp(const QRect& area) {
    FindEdit->reset();
    updateMatches();
    if (embedded_) {
        // At the place asked for, within the owner's window.
        QRect inOwner(parentWidget()->mapFromGlobal(area.topLeft()), area.size());
        inOwner = inOwner.intersected(parentWidget()->rect());
        setGeometry(inOwner);
        raise();
    } else {
        // Moved (and if need be made smaller) into the screen's work area, where
        // the owner's window reaches past the screen's edge.
        QRect placed = area;
        if (const QScreen* screen = placementScreen(this)) {
            const QRect work = screen->availableGeometry();
            placed.setSize(placed.size().boundedTo(work.size()));
            placed.moveRight(qMin(placed.right(), work.right()));
            placed.moveBottom(qMin(placed.bottom(), work.bottom()));
            placed.moveLeft(qMax(placed.left(), work.left()));
            placed.moveTop(qMax(placed.top(), work.top()));
        }
        setGeometry(placed);
        // Kept over its owner, which the window manager knows as its parent.
        if (QWidget* owner = parentWidget()) {
            winId();
            windowHandle()->setTransientParent(owner->window()->windowHandle());
        }
    }
    show();
    activateWindow();
    FindEdit->setFocus(Qt::OtherFocusReason);
}

QString TFinderPopup::matchText(const finder::Match& match) {
    const TMeasureInfo* measure = findMeasure(match.measure);
    const QString caption = measure != nullptr ? toQString(measure->Caption) : QString();
    if (match.isMeasure()) {
        return caption;
    }
    QString shown = caption + QStringLiteral(" › ") + toQString(match.label);
    if (match.isPair()) {
        shown += QStringLiteral(" → ") + toQString(match.toLabel);
    }
    return shown;
}

void TFinderPopup::updateMatches() {
    Answer answer = search(FindEdit->query(), decimalSeparator_);
    matches_ = std::move(answer.matches);
    value_ = std::move(answer.value);
    FindList->clear();
    for (const finder::Match& match : matches_) {
        FindList->addItem(matchText(match));
    }
    if (!matches_.empty()) {
        FindList->setCurrentRow(0);
    }
}

void TFinderPopup::choose(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= matches_.size()) {
        return;
    }
    const finder::Match match = matches_[static_cast<std::size_t>(index)];
    const QString value = value_;
    close();
    emit chosen(match.measure, match.row ? static_cast<int>(*match.row) : -1,
                match.toRow ? static_cast<int>(*match.toRow) : -1, value);
}

bool TFinderPopup::event(QEvent* event) {
    // Another window taking the keyboard closes the popup, as it would a menu.
    if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        close();
    }
    return QFrame::event(event);
}

void TFinderPopup::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    qApp->installEventFilter(pressOutside_);
}

void TFinderPopup::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(pressOutside_);
    QFrame::hideEvent(event);
}

bool TFinderPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FindEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Nothing else in the popup takes the keyboard; in the owner's window,
        // Tab would leave for the controls around it.
        if (embedded_ && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            return true;
        }
        if (modifiers == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down: {
                const int row = FindList->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
                if (row >= 0 && row < FindList->count()) {
                    FindList->setCurrentRow(row);
                }
                return true;
            }
            case Qt::Key_Return:
            case Qt::Key_Enter:
                choose(FindList->currentRow());
                return true;
            case Qt::Key_Escape:
                close();
                return true;

            default:
                break;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TFinderPopup::closeEvent(QCloseEvent* event) {
    // Every way out closes the popup: a choice, Escape, a click outside it, the
    // keyboard going to another window. It is hidden, not destroyed, and serves
    // the next search too. Closed while it had the keyboard, it gives it back to
    // its owner's window.
    const bool active = isActiveWindow();
    QFrame::closeEvent(event);
    if (active && parentWidget() != nullptr) {
        parentWidget()->window()->activateWindow();
    }
    emit closed();
}

} // namespace telvaro
