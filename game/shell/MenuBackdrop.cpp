/*
 * Produces the menu backdrop, either from pre-rendered raw pixels in menu.art or by painting it.
 * Paint fills the window with magenta, then draws the wooden panel, the felt, the glowing logo and
 * the card fan, each layer over the one before. SaveArt writes exactly the bytes Load checks for,
 * so both depend on the same size and pixel format.
 */
#include "shell/MenuBackdrop.h"

#include "shell/CardPainter.h"
#include "shell/Look.h"
#include "shell/OutlineGlow.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace {

// Length of each cut corner along both axes.
constexpr int Chamfer = 22;
constexpr int CrestTop = 0;
// The body's top edge lies 16 pixels below the crest, so the crest rises above it between x 170
// and w - 170.
constexpr int BodyTop = 16;

// The outline: a chamfered body with a wider crest along the top edge for the logo.
QPolygon outline() {
    const int w = MenuBackdrop::WindowSize.width();
    const int h = MenuBackdrop::WindowSize.height();
    // Runs clockwise from the left edge; with w = 600 the crest spans x 170 to 430 at y 0 and
    // slopes down to the body at x 150 and 450.
    return QPolygon{{QPoint(0, BodyTop + Chamfer), QPoint(Chamfer, BodyTop), QPoint(150, BodyTop),
                     QPoint(170, CrestTop), QPoint(w - 170, CrestTop), QPoint(w - 150, BodyTop),
                     QPoint(w - Chamfer, BodyTop), QPoint(w, BodyTop + Chamfer),
                     QPoint(w, h - Chamfer), QPoint(w - Chamfer, h), QPoint(Chamfer, h),
                     QPoint(0, h - Chamfer)}};
}

QRect feltRect() {
    // Inset 22 pixels on each side: with the 600-pixel width it is 556 wide and covers y 112 to
    // 428.
    return {22, 112, MenuBackdrop::WindowSize.width() - 44, 316};
}

} // namespace

QPixmap MenuBackdrop::Paint() {
    QPixmap pixmap(WindowSize);
    // Magenta stays wherever the outline does not cover, and the window takes its shape from that
    // colour.
    pixmap.fill(Look::Magenta);
    QPainter painter(&pixmap);
    paintPanel(painter);
    paintFelt(painter);
    paintLogo(painter);
    paintBrovel(painter);
    return pixmap;
}

QString MenuBackdrop::ArtPath(const QString& folder) {
    return folder + QStringLiteral("/menu.art");
}

// The art is the window's pixels as this build's machine keeps them (32 bits each), without a
// header: loading it is one read, which matters at start-up more than the file's size does. A
// file of any other length is not the art.
QPixmap MenuBackdrop::Load(const QString& folder) {
    QFile file(ArtPath(folder));
    QImage art(WindowSize, QImage::Format_RGB32);
    // The size check rejects every file that is not exactly width × height × 4 bytes, 1,080,000
    // for 600 by 450, before reading straight into the image's own buffer.
    if (!file.open(QIODevice::ReadOnly) || file.size() != art.sizeInBytes() ||
        file.read(reinterpret_cast<char*>(art.bits()), art.sizeInBytes()) != art.sizeInBytes())
        return Paint();
    // Opaque whatever the file says, as this format requires.
    for (int y = 0; y < art.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(art.scanLine(y));
        std::for_each(line, line + art.width(), [](QRgb& pixel) { pixel |= 0xff000000u; });
    }
    return QPixmap::fromImage(std::move(art));
}

bool MenuBackdrop::SaveArt(const QString& folder) {
    // Converted to RGB32 so the written bytes have the same layout and length that Load checks.
    const QImage art = Paint().toImage().convertToFormat(QImage::Format_RGB32);
    QFile file(ArtPath(folder));
    // A short write returns false and may leave a partial file, which Load then rejects by its
    // size.
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(art.constBits()), art.sizeInBytes()) ==
               art.sizeInBytes();
}

// Drawn without antialiasing along the outline, so no pinkish pixels survive the colour key.
void MenuBackdrop::paintPanel(QPainter& painter) {
    QLinearGradient wood(0, 0, 0, WindowSize.height());
    wood.setColorAt(0.0, QColor(92, 58, 38));
    wood.setColorAt(0.5, QColor(58, 36, 25));
    wood.setColorAt(1.0, QColor(36, 22, 16));
    painter.setPen(QPen(Look::Gold, 2.0));
    painter.setBrush(wood);
    painter.drawPolygon(outline());
}

void MenuBackdrop::paintFelt(QPainter& painter) {
    // Turned on only after the panel; the painter is shared, so it stays on for the felt, the logo
    // and the cards.
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect felt = feltRect();
    // The light sits 40 pixels left of and 30 above the felt's centre, with a radius of 0.7 of its
    // width, about 389 pixels.
    QRadialGradient light(felt.center() - QPoint(40, 30), felt.width() * 0.7);
    light.setColorAt(0.0, QColor(40, 84, 74));
    light.setColorAt(0.6, QColor(22, 50, 46));
    light.setColorAt(1.0, QColor(10, 24, 24));
    painter.setPen(QPen(Look::Gold.darker(130), 2.0));
    painter.setBrush(light);
    painter.drawRoundedRect(felt, 14, 14);
    painter.setPen(QPen(QColor(197, 160, 49, 60), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(felt.adjusted(6, 6, -6, -6), 10, 10);
}

void MenuBackdrop::paintLogo(QPainter& painter) {
    QFont font = Look::DisplayFont(30);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    const QString logo = QStringLiteral("Quelta Brovel");
    QPainterPath text;
    text.addText(0, 0, font, logo);
    const QRectF bounds = text.boundingRect();
    // Moves the path so that the centre of its bounding box lands on LogoArea's centre.
    text.translate(LogoArea.center() - bounds.center());
    const QImage glow = OutlineGlow::Paint(text, QColor(0, 166, 247, 28), {6, 4, 2});
    // The glow image is drawn at the offset it carries, so it lines up with the moved path.
    painter.drawImage(glow.offset(), glow);
    // The bounds come from before the move, so the gradient's ends are reset straight away to 12
    // pixels inside LogoArea's top and bottom.
    QLinearGradient gold(0, bounds.top(), 0, bounds.bottom());
    gold.setStart(0, LogoArea.top() + 12);
    gold.setFinalStop(0, LogoArea.bottom() - 12);
    gold.setColorAt(0.0, Look::Gold.lighter(150));
    gold.setColorAt(1.0, Look::Gold.darker(120));
    painter.setPen(QPen(QColor(40, 24, 10), 1.2));
    painter.setBrush(gold);
    painter.drawPath(text);
    // A one-pixel blue rule under the logo, 70 pixels in from each side.
    painter.fillRect(LogoArea.left() + 70, LogoArea.bottom() - 2, LogoArea.width() - 140, 1,
                     Look::Blue);
}

// imgBrovel: a hand of cards fanned across the felt.
void MenuBackdrop::paintBrovel(QPainter& painter) {
    // Card faces in fan order; the first is turned furthest left.
    const std::array<int, 5> faces{5, 0, 4, 1, 2};
    // The pivot lies 60 pixels below the area, so the cards turn about a point beneath the felt.
    const QPointF pivot(BrovelArea.center().x(), BrovelArea.bottom() + 60);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        painter.save();
        painter.translate(pivot);
        // The five cards lean at -28, -14, 0, 14 and 28 degrees.
        painter.rotate(-28.0 + 14.0 * static_cast<double>(i));
        // Centres each card on the pivot's line and places its top 262 pixels above the pivot.
        painter.translate(-CardPainter::Width / 2.0, -262);
        painter.drawPixmap(0, 0, CardPainter::Face(faces[i]));
        painter.restore();
    }
}
