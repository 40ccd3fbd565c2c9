// "단위 찾기": a small popup over the conversion area, a field and the units and
// measures the finder matches for its text.
#pragma once

#include "finder/finder.h"

#include <QFrame>
#include <QLineEdit>
#include <QString>
#include <vector>

class QLabel;
class QListWidget;

namespace telvaro {

// The finder's field. Its query is the committed text with the input method's
// pre-edit text at the caret, so that a syllable still being composed already
// searches; queryChanged() follows every change of either.
class TFinderEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFinderEdit(QWidget* parent);

    QString query() const;
    // Empties the field and forgets any pre-edit text.
    void reset();

signals:
    void queryChanged();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString preedit_;
    bool inInputMethod_ = false;
};

// The popup: a hint of what to type, then matches shown as "측정량 › 단위" (a pair
// as "측정량 › 단위 → 단위", a measure by its caption alone), best first, the
// first one current. Up and Down move, Enter or a double-click chooses, Escape or
// a click outside closes. The keyboard stays in the field throughout. It is a
// frameless tool window of its owner rather than a Qt popup, so that assistive
// technology finds it among the application's windows. On Wayland, where the
// compositor alone places a window and a tool window lands wherever it likes,
// the popup is a panel inside its owner's window instead, raised over the place
// it opens at, with the same keys and the same way out.
class TFinderPopup : public QFrame {
    Q_OBJECT
public:
    // decimalSeparator: how the owner reads a value typed before the names.
    explicit TFinderPopup(QWidget* owner, char decimalSeparator = '.');

    QLabel* FindLabel = nullptr;     // "단위 찾기"
    TFinderEdit* FindEdit = nullptr; // the query
    QLabel* FindHint = nullptr;      // "예: 25평 m2 · ㄷㅂ · psi kPa", what one may type
    QListWidget* FindList = nullptr; // the matches

    // At most this many matches are listed.
    static constexpr std::size_t MaxMatches = 100;

    // Shows the popup with an empty field over area (global coordinates).
    void popUp(const QRect& area);

    // The text of a match in the list.
    static QString matchText(const finder::Match& match);

    // The value the current query carried ("25" of "25평"), as the engine reads
    // it; empty when it carried none.
    QString value() const { return value_; }

signals:
    // A match was chosen and the popup closed: a measure (row < 0), a unit, or a
    // pair of units (toRow >= 0), and the value the query carried (may be empty).
    void chosen(int measure, int row, int toRow, const QString& value);
    // The popup has closed, by a choice or not.
    void closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateMatches();
    void choose(int index);
    char decimalSeparator_;
    bool embedded_ = false;           // a panel inside the owner's window, not a window
    QObject* pressOutside_ = nullptr; // the application's filter while shown
    std::vector<finder::Match> matches_;
    QString value_;
};

} // namespace telvaro
