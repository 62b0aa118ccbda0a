/*
 * Generates the benchmark's synthetic vCards. A random generator with a fixed seed picks names,
 * companies and cities, while the card's index decides its version and which optional properties
 * it has. writeCorpus makes twelve photos and then walks the indices in order, so each index
 * always gets the same text. A marker file lets a later run return the paths without writing
 * again. writeFileOnce builds combined files under a temporary name before they take their final
 * one.
 */
#include "Corpus.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>

#include "core/Utf8.h"

namespace cardpress {

namespace bench {

namespace {

const std::array<const char*, 16> FirstNames = {"Ann",   "Bo",   "Carla", "Dev", "Eve",   "Farid",
                                                "Grace", "Hiro", "Ines",  "Jon", "Kemal", "Lena",
                                                "Mateo", "Nora", "Olu",   "Pia"};
const std::array<const char*, 16> LastNames = {
    "Lee",   "Chen", "Garcia", "Patel", "Smith", "Haddad",   "Okafor",  "Tanaka",
    "Silva", "Berg", "Yilmaz", "Novak", "Rossi", "Kowalski", "Adeyemi", "Moreau"};
// Names that lose letters in file names but must show in full on the page.
const std::array<const char*, 8> AccentedFirst = {"Zo\xC3\xAB",
                                                  "Jos\xC3\xA9",
                                                  "\xC5\x81ukasz",
                                                  "S\xC3\xB8ren",
                                                  "Fran\xC3\xA7ois",
                                                  "Ren\xC3\xA9"
                                                  "e",
                                                  "\xC3\x85sa",
                                                  "M\xC3\xBCge"};
const std::array<const char*, 8> AccentedLast = {
    "M\xC3\xBCller",       "Dvo\xC5\x99\xC3\xA1k", "\xC3\x98stergaard", "Pe\xC3\xB1\x61",
    "G\xC3\xB6rg\xC3\xBC", "Ca\xC3\xA7\x61",       "Nu\xC3\xB1\x65z",   "J\xC3\xA4rvinen"};
const std::array<const char*, 8> Cities = {"Springfield", "Chicago", "London", "Lyon",
                                           "Osaka",       "Lagos",   "Porto",  "Krak\xC3\xB3w"};
const std::array<const char*, 6> Companies = {"Lee & Partners",    "Chen Logistics",
                                              "Northwind Traders", "Acme Tools",
                                              "Blue Harbor Labs",  "Orchard Health"};

} // namespace

// The hue steps 37 degrees per seed, and the square takes the opposite hue, darker. For example,
// seed 2 gives a fill hue of 74 and a square hue of 254.
QByteArray makePhoto(int seed) {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 37) % 360, 160, 220));
    QPainter painter(&image);
    painter.fillRect(12, 12, 24, 24, QColor::fromHsv((seed * 37 + 180) % 360, 200, 120));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    // Base64 turns each 3 bytes into 4 characters. A length one more than a multiple of 3 leaves a
    // single byte in the last group, which Base64 pads with "==". For example, 1000 bytes stay as
    // they are, while 1001 bytes get two zero bytes and become 1003.
    while (bytes.size() % 3 != 1)
        bytes.append('\0');
    return bytes;
}

namespace {

// Whole characters: a nickname cut inside a letter would make the file no longer UTF-8, and
// a file of all the cards would then be read as Windows-1252 throughout.
std::string firstCharacters(const std::string& text, std::size_t count) {
    // Each step advances by the byte length of the character at `end`, as utf8::next gives it. The
    // loop stops after `count` characters or at the end of the text, so a shorter text is returned
    // whole.
    std::size_t end = 0;
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken)
        end += utf8::next(text, end).length;
    return text.substr(0, end);
}

std::string photoProperty(const QByteArray& jpeg, bool version21) {
    const std::string base64 = jpeg.toBase64().toStdString();
    // 2.1 and 3.0 name the encoding differently. The data starts on the next line, each
    // 72-character piece is indented by one space as a folded continuation, and an empty line
    // closes the property.
    std::string text =
        version21 ? "PHOTO;TYPE=JPEG;ENCODING=BASE64:\r\n" : "PHOTO;ENCODING=B;TYPE=JPEG:\r\n";
    for (std::size_t at = 0; at < base64.size(); at += 72)
        text += " " + base64.substr(at, 72) + "\r\n";
    return text + "\r\n";
}

std::string cardText(int index, std::mt19937& random, const std::vector<QByteArray>& photos) {
    // Each call draws one number from the generator, so the order of the picks below decides what
    // every later card gets. Adding, removing or moving a pick changes the text of all the cards
    // after it.
    auto pick = [&](auto& list) {
        return std::string(list[random() % list.size()]);
    };
    // Even indices are 2.1 and odd ones 3.0. Indices 5, 13, 21 and so on get the accented names.
    const bool version21 = index % 2 == 0;
    const bool accented = index % 8 == 5;
    const std::string first = accented ? pick(AccentedFirst) : pick(FirstNames);
    const std::string last = accented ? pick(AccentedLast) : pick(LastNames);
    const std::string number = std::to_string(1000 + index);
    std::string card = "BEGIN:VCARD\r\nVERSION:" + std::string(version21 ? "2.1" : "3.0") + "\r\n";
    card += "N:" + last + ";" + first + ";;;\r\n";
    card += "FN:" + first + " " + last + "\r\n";
    // Every third card, from index 0, gets a nickname and also a photo.
    if (index % 3 == 0)
        card += "NICKNAME:" + firstCharacters(first, 3) + "\r\n";
    // Cards with index % 4 == 1 have no birthday. For example, index 7 gives "BDAY:1957-08-17".
    if (index % 4 != 1)
        card += "BDAY:19" + std::to_string(50 + index % 50) + "-0" + std::to_string(1 + index % 9) +
                "-1" + std::to_string(index % 10) + "\r\n";
    card += "ORG:" + pick(Companies) + "\r\n";
    card += "TITLE:" + std::string(index % 2 ? "Engineer" : "Account Manager") + "\r\n";
    if (index % 5 == 0)
        card += "ROLE:Purchasing\r\n";
    // 2.1 writes bare type names, 3.0 writes TYPE= lists.
    const char* tel = version21 ? "TEL;HOME;VOICE:" : "TEL;TYPE=HOME,VOICE:";
    card += tel + std::string("+1 555 ") + number + "\r\n";
    if (index % 3 == 1)
        card += tel + std::string("+1 555 2") + number + "\r\n";
    card += std::string(version21 ? "TEL;WORK;VOICE:" : "item1.TEL;TYPE=WORK:") + "+1 555 3" +
            number + "\r\n";
    card += std::string(version21 ? "TEL;CELL:" : "TEL;TYPE=CELL:") + "+1 555 4" + number + "\r\n";
    if (index % 4 == 0)
        card += "TEL;WORK;FAX:+1 555 5" + number + "\r\n";
    // The postal code is "6" followed by the number, so index 0 gives 61000.
    card += "ADR;HOME:;;" + std::to_string(1 + index % 400) + " Elm Street;" + pick(Cities) +
            ";IL;6" + number + ";USA\r\n";
    if (index % 2 == 0)
        card += "ADR;WORK:;Suite " + std::to_string(index % 90) + ";1 Main St;" + pick(Cities) +
                ";;" + number + ";UK\r\n";
    std::string mailName =
        std::string(version21 ? "EMAIL;INTERNET:" : "item2.EMAIL;TYPE=INTERNET:");
    card += mailName + "contact" + number + "@example.com\r\n";
    if (index % 3 == 2)
        card += "EMAIL;TYPE=WORK:c" + number + "@work.example\r\n";
    if (index % 4 == 3)
        card += "URL:https://www.example.com:8080/people/" + number + "\r\n";
    card += "NOTE:Met at the fair in " + pick(Cities) + "\r\n";
    if (index % 3 == 0)
        card +=
            photoProperty(photos[static_cast<std::size_t>(index / 3) % photos.size()], version21);
    return card + "END:VCARD\r\n";
}

} // namespace

std::vector<std::string> writeCorpus(const std::string& folder, int count) {
    std::filesystem::create_directories(folder);
    // A finished corpus is marked, so the cases of one size share it.
    const std::string marker = folder + "/.complete";
    // Checked once, before the loop. When the marker exists no card is written and only the paths
    // are returned, but the photos and the generator are still made.
    const bool written = std::filesystem::exists(marker);
    std::vector<QByteArray> photos;
    for (int seed = 0; seed < 12; ++seed)
        photos.push_back(makePhoto(seed));
    std::mt19937 random(20210831);
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        char name[32];
        // Five-digit names keep the files in order, and numbering starts at 1: index 0 is
        // contact-00001.vcf.
        std::snprintf(name, sizeof name, "/contact-%05d.vcf", index + 1);
        const std::string path = folder + name;
        paths.push_back(path);
        if (written)
            continue;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << cardText(index, random, photos);
        // A write that failed at any point throws. The marker is then not written, so the next run
        // writes the cards again.
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }
    // Written only after the loop ends, so its presence means every card of that run was written.
    std::ofstream(marker) << count << "\n";
    return paths;
}

std::string writeFileOnce(const std::string& path,
                          const std::function<void(std::ostream&)>& writeContent) {
    if (std::filesystem::exists(path))
        return path;
    std::ofstream out(path + ".part", std::ios::binary | std::ios::trunc);
    writeContent(out);
    out.close();
    // close flushes the last bytes first, so a failure there also shows in the stream state. On
    // failure the .part file stays and the final name is never created.
    if (!out)
        throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(path + ".part", path);
    return path;
}

std::string writeCorpusFile(const std::string& folder, int count) {
    const std::vector<std::string> cards = writeCorpus(folder, count);
    // Appends each card file's bytes unchanged. The name carries the count, so corpora of
    // different counts in one folder get separate combined files.
    return writeFileOnce(folder + "/all-" + std::to_string(count) + ".vcf", [&](std::ostream& out) {
        for (const std::string& card : cards)
            out << std::ifstream(card, std::ios::binary).rdbuf();
    });
}

} // namespace bench

} // namespace cardpress
