// Forum text shown with its links, when asked to detect them: only what the link policy
// accepts is linked, in the brand's link colour, and a click opens it in the user's browser
// unless the process is isolated or the policy refuses it then. A word too long for the line
// breaks anywhere; a long text shows a part at a time, with a link to the next part.
#pragma once

#include <QLabel>

class ForumRichText : public QLabel {

public:
    ForumRichText(const QString& value, std::optional<int> lineLimit, bool detectsLinks,
                  QWidget* parent = nullptr);

    void setValue(const QString& value);
    void setSecondary(bool secondary);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    QString m_value;
    std::optional<int> m_lineLimit;
    bool m_detectsLinks;
    bool m_isSecondary = false;
    qsizetype m_shownLength;
};
