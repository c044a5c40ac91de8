#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QWidget>

#include <optional>

namespace quillmark {

// The badge at the start of a sidebar or suggestion row: the letters of the topic's kind
// in a rounded, tinted square, or, when an image is set, that image tinted and fitted.
class IconView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString letter READ letter WRITE setLetter)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor imageTint READ imageTint WRITE setImageTint)

public:
    // dark: the appearance the default badge and tint colours are chosen for.
    explicit IconView(bool dark, QWidget *parent = nullptr);

    QString letter() const { return m_letter; }
    void setLetter(const QString &letter);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    const std::optional<QImage> &image() const { return m_image; }
    void setImage(const std::optional<QImage> &image);
    QColor imageTint() const { return m_imageTint; }
    void setImageTint(const QColor &color);

    // The drawing, for views that paint badges without a widget per row. A badge is drawn
    // once per letters, colours, size and pixel ratio and blitted from then on: the rows of
    // a long list repaint the same few badges on every scroll. The badge's edge is drawn in
    // edgeColor (none: in its own colour).
    static void paintLetterBadge(QPainter &painter, const QRectF &bounds, const QString &letter, const QColor &color,
                                 const QColor &textColor, const QColor &edgeColor = QColor());
    // A badge a view is about to paint, and its letters' and edge's colours.
    struct LetterBadge {
        QString letter;
        QColor color;
        QColor textColor;
        QColor edgeColor = QColor();
    };
    // Draws the badges into paintLetterBadge's store on a pool thread, each as it paints it at a
    // whole device pixel in a box of that size, under those hints and pixel ratio, so that a view
    // about to show them does not draw them on the GUI thread. A paint that misses the store waits
    // for the preparations under way and calls off those no pool thread has started.
    static void prepareLetterBadges(const QList<LetterBadge> &badges, const QSizeF &size, qreal devicePixelRatio,
                                    QPainter::RenderHints hints);
    // The same, drawn from scratch every time.
    static void drawLetterBadge(QPainter &painter, const QRectF &bounds, const QString &letter, const QColor &color,
                                const QColor &textColor, const QColor &edgeColor = QColor());
    static void paintImage(QPainter &painter, const QRectF &bounds, const QImage &image, const QColor &tint);
    // White or black, whichever stands out more on a badge of that colour: at least
    // 4.5:1 on every colour.
    static QColor letterColorOn(const QColor &badgeColor);
    // The edge of a badge of that colour on a row of the ground colour: its own colour where that
    // stands 3:1 from the ground, else a shade of it darkened (on a light ground) or lightened
    // (on a dark one) until it does, so that no badge melts into its row (black on a dark one).
    static QColor edgeColorOn(const QColor &badgeColor, const QColor &ground);
    // Where an image of that size goes in bounds: fitted, keeping its proportions, centred.
    static QRectF fittedRect(const QSizeF &imageSize, const QRectF &bounds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_letter = QStringLiteral("?");
    QColor m_color;
    QColor m_textColor = Qt::white;
    std::optional<QImage> m_image;
    QColor m_imageTint;
};

} // namespace quillmark
