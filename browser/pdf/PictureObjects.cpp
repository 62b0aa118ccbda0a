#include "PictureObjects.h"

namespace cardpress::pdf {

namespace {

using Object = QPDFObjectHandle;

Object imageStream(QPDF& pdf, const std::string& data, const char* filter, const Picture& picture,
                   const char* colorSpace) {
    Object image = Object::newStream(&pdf);
    image.replaceStreamData(data, filter ? Object::newName(filter) : Object::newNull(),
                            Object::newNull());
    Object dictionary = image.getDict();
    dictionary.replaceKey("/Type", Object::newName("/XObject"));
    dictionary.replaceKey("/Subtype", Object::newName("/Image"));
    dictionary.replaceKey("/Width", Object::newInteger(picture.width));
    dictionary.replaceKey("/Height", Object::newInteger(picture.height));
    dictionary.replaceKey("/ColorSpace", Object::newName(colorSpace));
    dictionary.replaceKey("/BitsPerComponent", Object::newInteger(8));
    return image;
}

} // namespace

Object pictureObject(QPDF& pdf, const Picture& picture, bool smoothed) {
    const bool jpeg = !picture.jpeg.empty();
    const char* colorSpace = jpeg && picture.jpegChannels == 1 ? "/DeviceGray" : "/DeviceRGB";
    Object image = jpeg ? imageStream(pdf, picture.jpeg, "/DCTDecode", picture, colorSpace)
                        : imageStream(pdf, picture.rgb, nullptr, picture, colorSpace);
    Object dictionary = image.getDict();
    if (smoothed)
        dictionary.replaceKey("/Interpolate", Object::newBool(true));
    if (!jpeg && !picture.alpha.empty())
        dictionary.replaceKey("/SMask", pdf.makeIndirectObject(imageStream(
                                            pdf, picture.alpha, nullptr, picture, "/DeviceGray")));
    return pdf.makeIndirectObject(image);
}

} // namespace cardpress::pdf
