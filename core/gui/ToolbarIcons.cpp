/*
 * Paints the toolbar pictures in code, with no image files. Each ToolbarIcon has a drawing
 * function in grid units, and draw picks it. picture scales a painter to the requested pixel size
 * and renders onto a transparent pixmap. toolbarIcon puts two sizes into one QIcon, each with a
 * faded copy for the disabled state.
 */
#include "core/gui/ToolbarIcons.h"

#include "platform/gui/Buttons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace qv {

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
constexpr qreal kGrid = 32.0;

// The shared palette of all pictures; each function also sets some fills of its own.
const QColor kInk(0x20, 0x20, 0x20);
const QColor kBlue(0x10, 0x50, 0xc0);
const QColor kLightBlue(0x70, 0xa8, 0xff);
const QColor kRed(0xd0, 0x10, 0x10);
const QColor kGreen(0x00, 0x80, 0x20);
const QColor kGold(0xff, 0xc0, 0x00);
const QColor kBrown(0x70, 0x38, 0x00);

// Round caps and joins keep short strokes and corners soft once the grid is scaled down to 26
// pixels.
QPen pen(const QColor &c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawArchive(QPainter &p)
{
    // A drum of three disks: the archive of draws.
    p.setPen(pen(kInk, 1.6));
    p.setBrush(kBlue);
    QPainterPath body;
    // The body is a rectangle whose lower edge is the bottom half of an ellipse. arcTo with start
    // 180 and sweep 180 goes from the left point through the bottom to (27, 24), and closeSubpath
    // then joins (27, 8) back to (5, 8).
    body.moveTo(5, 8);
    body.lineTo(5, 24);
    body.arcTo(QRectF(5, 20, 22, 8), 180, 180);
    body.lineTo(27, 8);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kLightBlue);
    // The light top disk comes after the body, so it covers the body's flat top edge.
    p.drawEllipse(QRectF(5, 4, 22, 8));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::white, 1.6));
    // drawArc takes angles in sixteenths of a degree, hence 180 * 16. The two lower half-ellipses
    // are the seams between the three disks.
    p.drawArc(QRectF(5, 9.5, 22, 8), 180 * 16, 180 * 16);
    p.drawArc(QRectF(5, 15, 22, 8), 180 * 16, 180 * 16);
}

void drawSpy(QPainter &p)
{
    p.setPen(pen(kBrown, 5));
    // The handle comes first, so the lens drawn over it hides the handle's inner end.
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(pen(kInk, 3));
    p.setBrush(QColor(0xb8, 0xe8, 0xff));
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(13, 13), 3.5, 3.5);
}

void drawCycles(QPainter &p)
{
    p.setPen(pen(kGreen, 4));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(5, 5, 22, 22);
    // Starting at 100 degrees and sweeping 290 degrees ends at 30 degrees. This leaves a 70-degree
    // gap at the top right, where the arrow head is drawn.
    p.drawArc(ring, 100 * 16, 290 * 16);
    // The arrow head at the end of the arc, pointing on round the circle.
    p.setPen(pen(kGreen, 1));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({QPointF(14, 0.5), QPointF(21, 5.5), QPointF(14, 10.5)}));
}

void drawLast360(QPainter &p)
{
    // A map: rows of wheels, columns of draws, the 90 marked in blue.
    const int rows = 4;
    const int cols = 5;
    const qreal cell = 5.2;
    const qreal x0 = 3;
    const qreal y0 = 5;
    // A fixed pattern of 4 rows by 5 cells of 5.2 units, so the map spans x 3 to 29 and y 5 to
    // 25.8.
    const bool marked[rows][cols] = {{true, false, false, true, false},
                                     {false, false, true, false, false},
                                     {false, true, false, false, true},
                                     {true, false, false, true, false}};
    p.setPen(pen(kInk, 1.4));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            p.setBrush(marked[r][c] ? kBlue : Qt::white);
            p.drawRect(QRectF(x0 + c * cell, y0 + r * cell, cell, cell));
        }
}

// Ten points every 36 degrees, alternating the outer and inner radius. The first point is at -90
// degrees, which is straight up because y grows downward, so the star stands on two points.
QPolygonF star(QPointF centre, qreal outer, qreal inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = (-90 + 36 * i) * 3.14159265358979 / 180;
        const qreal r = i % 2 ? inner : outer;
        points << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return points;
}

void drawAmbataMethod(QPainter &p)
{
    p.setPen(pen(kInk, 4));
    p.drawLine(QPointF(5, 28), QPointF(17, 16));
    p.setPen(pen(kInk, 1.4));
    p.setBrush(kGold);
    // Star centred at (21, 11) with radii 10 and 4.2. The stick drawn before it ends at (17, 16),
    // under the star's lower left.
    p.drawPolygon(star(QPointF(21, 11), 10, 4.2));
}

void drawAllAbout90(QPainter &p)
{
    p.setPen(pen(kInk, 1.4));
    const struct {
        qreal x, top;
        QColor colour;
    } bars[] = {{5, 16, kRed}, {13, 6, kBlue}, {21, 11, kGreen}};
    for (const auto &b : bars) {
        p.setBrush(b.colour);
        // Each bar runs from its top down to y 27. The baseline drawn afterwards at 27.5 covers
        // the bars' lower ends.
        p.drawRect(QRectF(b.x, b.top, 6.5, 27 - b.top));
    }
    p.setPen(pen(kInk, 2.4));
    p.drawLine(QPointF(3, 27.5), QPointF(29.5, 27.5));
}

void drawWheelCombinations(QPainter &p)
{
    const QPointF nodes[] = {{16, 8}, {7.5, 23}, {24.5, 23}};
    // Edges before nodes, so the circles cover the line ends at each node.
    p.setPen(pen(kInk, 2.4));
    p.drawLine(nodes[0], nodes[1]);
    p.drawLine(nodes[1], nodes[2]);
    p.drawLine(nodes[2], nodes[0]);
    const QColor fills[] = {kRed, kBlue, kGreen};
    p.setPen(pen(kInk, 1.6));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(fills[i]);
        p.drawEllipse(nodes[i], 6, 6);
    }
}

void drawAbsentNumbers(QPainter &p)
{
    // The glass, with the sand run down: numbers that keep the player waiting.
    p.setPen(pen(kInk, 1.6));
    p.setBrush(QColor(0xe8, 0xf4, 0xff));
    p.drawPolygon(QPolygonF(
        {QPointF(8, 5), QPointF(24, 5), QPointF(17.5, 16), QPointF(24, 27), QPointF(8, 27), QPointF(14.5, 16)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold.darker(115));
    // Sand in both bulbs: a heap at the bottom and what is left above the neck.
    p.drawPolygon(QPolygonF({QPointF(16, 17.5), QPointF(22.5, 26), QPointF(9.5, 26)}));
    p.drawPolygon(QPolygonF({QPointF(12, 9), QPointF(20, 9), QPointF(16, 14.5)}));
    p.setPen(pen(kBrown, 3.5));
    // Drawn last, so the caps cover the glass's top and bottom edges.
    p.drawLine(QPointF(5, 4), QPointF(27, 4));
    p.drawLine(QPointF(5, 28), QPointF(27, 28));
}

void drawPivotAmbo(QPainter &p)
{
    p.setPen(pen(kInk, 1.6));
    p.setBrush(kRed);
    p.drawEllipse(QPointF(11, 16), 8.5, 8.5);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(21, 16), 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // White spots offset up and to the left of each centre.
    p.drawEllipse(QPointF(8.5, 13), 2.2, 2.2);
    p.drawEllipse(QPointF(18.5, 13), 2.2, 2.2);
}

void drawMiniDrawList(QPainter &p)
{
    p.setPen(pen(kInk, 1.6));
    p.setBrush(QColor(0xff, 0xf6, 0xc8));
    p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(21, 3), QPointF(26, 8), QPointF(26, 29), QPointF(6, 29)}));
    // One row per wheel: a red name, then its numbers.
    for (int r = 0; r < 5; ++r) {
        // Five rows 4.2 units apart put y at 10, 14.2, 18.4, 22.6 and 26.8, inside the sheet that
        // ends at 29.
        const qreal y = 10 + r * 4.2;
        p.setPen(pen(kRed, 2.4));
        p.drawLine(QPointF(9, y), QPointF(11.5, y));
        p.setPen(pen(kBlue, 2.4));
        p.drawLine(QPointF(14, y), QPointF(23, y));
    }
}

// Every enumerator has a case; a value outside them leaves the pixmap transparent.
void draw(QPainter &p, ToolbarIcon icon)
{
    switch (icon) {
    case ToolbarIcon::Archive:
        return drawArchive(p);
    case ToolbarIcon::Spy:
        return drawSpy(p);
    case ToolbarIcon::Cycles:
        return drawCycles(p);
    case ToolbarIcon::Last360:
        return drawLast360(p);
    case ToolbarIcon::AmbataMethod:
        return drawAmbataMethod(p);
    case ToolbarIcon::AllAbout90:
        return drawAllAbout90(p);
    case ToolbarIcon::WheelCombinations:
        return drawWheelCombinations(p);
    case ToolbarIcon::AbsentNumbers:
        return drawAbsentNumbers(p);
    case ToolbarIcon::PivotAmbo:
        return drawPivotAmbo(p);
    case ToolbarIcon::MiniDrawList:
        return drawMiniDrawList(p);
    }
}

QPixmap picture(ToolbarIcon icon, int side)
{
    QPixmap pixmap(side, side);
    // A transparent fill, so only the drawing shows on the toolbar.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by side / 32 maps the grid onto the pixmap. For example, side 52 gives 1.625, so
    // grid point 16 lands on pixel 26.
    p.scale(side / kGrid, side / kGrid);
    draw(p, icon);
    // The painter is ended before the pixmap is returned.
    p.end();
    return pixmap;
}

}  // namespace

QIcon toolbarIcon(ToolbarIcon icon)
{
    QIcon out;
    // The toolbar shows them at 26 pixels, 52 on a screen of double density.
    for (int side : {26, 52}) {
        const QPixmap normal = picture(icon, side);
        out.addPixmap(normal, QIcon::Normal);
        // Each size gets its disabled look from the same picture through faded.
        out.addPixmap(faded(normal), QIcon::Disabled);
    }
    return out;
}

}  // namespace qv
