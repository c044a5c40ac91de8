#include "Trestle/RtfWriter.h"

#include "Trestle/FontSubstitution.h"
#include "Trestle/RtfFormat.h"
#include "Trestle/Units.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>

namespace trestle {

namespace {

struct EncodedPicture {
    QByteArray bytes;
    bool jpeg = false;
    QSize pixels;
};

EncodedPicture encodedPicture(const QTextDocument &document, const QString &name)
{
    EncodedPicture picture;
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    QImage image;
    if (resource.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = resource.toByteArray();
        QBuffer buffer(const_cast<QByteArray *>(&bytes));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        if (format == "png" || format == "jpeg" || format == "jpg") {
            picture.bytes = bytes;
            picture.jpeg = format != "png";
            picture.pixels = reader.size();
            return picture;
        }
        image.loadFromData(bytes);
    } else if (resource.typeId() == QMetaType::QImage) {
        image = resource.value<QImage>();
    } else if (resource.typeId() == QMetaType::QPixmap) {
        image = resource.value<QPixmap>().toImage();
    }
    if (image.isNull())
        return picture;
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    picture.pixels = image.size();
    return picture;
}

class Writer {
public:
    Writer(const QTextDocument &document, RtfAttachments *attachments)
        : m_document(document), m_attachments(attachments), m_pixelsPerPoint(pixelsPerPoint())
    {
    }

    QByteArray write();

private:
    void collectTables();
    int fontIndex(const QTextCharFormat &format) const;
    QString fontName(const QTextCharFormat &format) const;
    int colorIndex(const QBrush &brush) const;
    void writeHeader(QByteArray &out) const;
    void writeBlockFormat(QByteArray &out, const QTextBlockFormat &format) const;
    void writeCharFormat(QByteArray &out, const QTextCharFormat &format) const;
    void writeText(QByteArray &out, const QString &text) const;
    void writePicture(QByteArray &out, const QTextImageFormat &format);
    int twips(qreal pixels) const { return int(std::lround(pixels / m_pixelsPerPoint * twipsPerPoint)); }
    QString attachmentName(const QTextImageFormat &format, bool jpeg);

    const QTextDocument &m_document;
    RtfAttachments *m_attachments;
    const qreal m_pixelsPerPoint;
    QStringList m_fonts;
    QList<QRgb> m_colors;
    int m_pictureCount = 0;
};

QString Writer::fontName(const QTextCharFormat &format) const
{
    const QVariant original = format.property(DocumentFontNameProperty);
    if (original.typeId() == QMetaType::QString && !original.toString().isEmpty())
        return original.toString();
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return m_document.defaultFont().family();
}

void Writer::collectTables()
{
    m_fonts.append(m_document.defaultFont().family());
    const auto addColor = [this](const QBrush &brush) {
        if (brush.style() != Qt::NoBrush && !m_colors.contains(brush.color().rgba()))
            m_colors.append(brush.color().rgba());
    };
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString name = fontName(format);
            if (!m_fonts.contains(name))
                m_fonts.append(name);
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                addColor(format.foreground());
            if (format.hasProperty(QTextFormat::BackgroundBrush))
                addColor(format.background());
        }
    }
}

int Writer::fontIndex(const QTextCharFormat &format) const { return int(qMax<qsizetype>(m_fonts.indexOf(fontName(format)), 0)); }

int Writer::colorIndex(const QBrush &brush) const
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    return int(m_colors.indexOf(brush.color().rgba()) + 1);
}

void Writer::writeText(QByteArray &out, const QString &text) const
{
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        switch (unit) {
        case u'\\': out += "\\\\"; break;
        case u'{': out += "\\{"; break;
        case u'}': out += "\\}"; break;
        case u'\t': out += "\\tab "; break;
        case 0x2028: out += "\\line "; break;
        case 0x2029: out += "\\par\n"; break;
        case 0x00A0: out += "\\~"; break;
        case 0xFFFC: break; // an object without a picture has nothing to write
        default:
            if (unit >= 0x20 && unit < 0x80)
                out += char(unit);
            else if (unit >= 0x80)
                out += "\\u" + QByteArray::number(int(qint16(unit))) + ' ';
        }
    }
}

void Writer::writeHeader(QByteArray &out) const
{
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc0\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        writeText(out, m_fonts[i]);
        const QString installed = substituteFont(m_fonts[i]).family;
        if (installed != m_fonts[i]) {
            out += "{\\*\\falt ";
            writeText(out, installed);
            out += '}';
        }
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (const QRgb rgb : m_colors)
        out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
               QByteArray::number(qBlue(rgb)) + ';';
    out += "}\n{\\*\\expandedcolortbl;";
    const auto component = [](int value) { return QByteArray::number(std::lround(value * 100000.0 / 255.0)); };
    for (const QRgb rgb : m_colors) {
        out += "\\cssrgb\\c" + component(qRed(rgb)) + "\\c" + component(qGreen(rgb)) + "\\c" + component(qBlue(rgb));
        if (qAlpha(rgb) != 255)
            out += "\\c" + component(qAlpha(rgb));
        out += ';';
    }
    out += "}\n";
}

void Writer::writeBlockFormat(QByteArray &out, const QTextBlockFormat &format) const
{
    out += "\\pard";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignJustify)
        out += "\\qj";
    else if (alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (alignment & Qt::AlignRight)
        out += "\\qr";
    else
        out += "\\ql";
    const auto length = [&](const char *word, qreal pixels) {
        if (pixels != 0)
            out += QByteArray("\\") + word + QByteArray::number(twips(pixels));
    };
    length("li", format.leftMargin());
    length("ri", format.rightMargin());
    length("fi", format.textIndent());
    length("sb", format.topMargin());
    length("sa", format.bottomMargin());
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        out += "\\sl" + QByteArray::number(std::lround(format.lineHeight() * 240.0 / 100.0)) + "\\slmult1";
        break;
    case QTextBlockFormat::FixedHeight: out += "\\sl-" + QByteArray::number(twips(format.lineHeight())) + "\\slmult0"; break;
    case QTextBlockFormat::MinimumHeight: out += "\\sl" + QByteArray::number(twips(format.lineHeight())) + "\\slmult0"; break;
    default: break;
    }
    for (const QTextOption::Tab &tab : format.tabPositions())
        out += "\\tx" + QByteArray::number(twips(tab.position));
    out += ' ';
}

void Writer::writeCharFormat(QByteArray &out, const QTextCharFormat &format) const
{
    out += "\\f" + QByteArray::number(fontIndex(format));
    qreal points = format.fontPointSize();
    if (points <= 0)
        points = m_document.defaultFont().pointSizeF();
    if (points <= 0)
        points = 12;
    out += "\\fs" + QByteArray::number(std::lround(points * 2));
    if (format.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        if (const int index = colorIndex(format.foreground()))
            out += "\\cf" + QByteArray::number(index);
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        if (const int index = colorIndex(format.background())) {
            // Cocoa reads \cb, LibreOffice and Word read character shading.
            out += "\\cb" + QByteArray::number(index) + "\\chcbpat" + QByteArray::number(index);
        }
    out += ' ';
}

QString Writer::attachmentName(const QTextImageFormat &format, bool jpeg)
{
    QString name = format.property(AttachmentFileNameProperty).toString();
    // Only plain file names go into the folder: no folders, no hidden files, never the text.
    for (QChar &ch : name)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 0x80) && ch != u'.' && ch != u'-' && ch != u'_' && ch != u' ')
            ch = u'_';
    if (name.isEmpty() || name.startsWith(u'.') || name.startsWith(QLatin1String("TXT.")) || name.endsWith(QLatin1String(".rtx")) ||
        m_attachments->contains(name))
        name = QStringLiteral("image-%1.%2").arg(m_pictureCount).arg(jpeg ? QStringLiteral("jpeg") : QStringLiteral("png"));
    while (m_attachments->contains(name))
        name.prepend(u'_');
    return name;
}

void Writer::writePicture(QByteArray &out, const QTextImageFormat &format)
{
    const EncodedPicture picture = encodedPicture(m_document, format.name());
    if (picture.bytes.isEmpty())
        return;
    ++m_pictureCount;
    const qreal widthPixels = format.width() > 0 ? format.width() : picture.pixels.width() * m_pixelsPerPoint;
    const qreal heightPixels = format.height() > 0 ? format.height() : picture.pixels.height() * m_pixelsPerPoint;
    if (m_attachments) {
        const QString name = attachmentName(format, picture.jpeg);
        m_attachments->insert(name, picture.bytes);
        out += "{{\\NeXTGraphic ";
        writeText(out, name);
        out += " \\width" + QByteArray::number(twips(widthPixels)) + " \\height" + QByteArray::number(twips(heightPixels)) +
               " \\appleattachmentpadding0 \\appleembedtype0 \\appleaqc\n}\\'ac}";
        return;
    }
    out += picture.jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
    out += "\\picw" + QByteArray::number(picture.pixels.width()) + "\\pich" + QByteArray::number(picture.pixels.height()) + "\\picwgoal" +
           QByteArray::number(twips(widthPixels)) + "\\pichgoal" + QByteArray::number(twips(heightPixels));
    const QByteArray hex = picture.bytes.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += '\n' + hex.mid(i, 128);
    out += "}";
}

QByteArray Writer::write()
{
    collectTables();
    QByteArray out;
    out.reserve(4096);
    writeHeader(out);
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        writeBlockFormat(out, block.blockFormat());
        QString link;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString href = format.isAnchor() ? format.anchorHref() : QString();
            if (href != link) {
                if (!link.isEmpty())
                    out += "}}";
                if (!href.isEmpty()) {
                    QString escaped = href;
                    escaped.replace(QLatin1Char('"'), QLatin1String("%22"));
                    out += "{\\field{\\*\\fldinst{HYPERLINK \"";
                    writeText(out, escaped);
                    out += "\"}}{\\fldrslt ";
                }
                link = href;
            }
            out += '{';
            writeCharFormat(out, format);
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                for (int i = 0; i < fragment.length(); ++i)
                    writePicture(out, image);
            } else {
                writeText(out, fragment.text());
            }
            out += '}';
        }
        if (!link.isEmpty())
            out += "}}";
        if (block.next().isValid())
            out += "\\par\n";
    }
    out += "}\n";
    return out;
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument &document) { return Writer(document, nullptr).write(); }

QByteArray RtfWriter::write(const QTextDocument &document, RtfAttachments *attachments) { return Writer(document, attachments).write(); }

} // namespace trestle
