#pragma once

#include <QString>

#include <cstdint>

// Dates travel through the program as yyyymmdd integers (0: no date) and the
// closing day of the financial year as month * 100 + day.  The user reads and
// types them in masked boxes: "dd/mm/yyyy" in Spanish, "yyyy/mm/dd" in Basque,
// "dd/mm" for a day and month in both.  No member raises: a text that cannot
// be read is not a date, a number that is not a date shows as the empty mask.
class cFecha {
public:
    // The date language, "C" Spanish or "E" Basque.  It is the interface
    // language itself (the language offset), so dates and messages never
    // disagree; setting it sets the offset as a language change does.
    QString fecidioma() const;
    void setFecidioma(const QString &codigo);

    // The empty mask of the date language.
    QString FecVacia() const;

    // Date text to yyyymmdd: 0 for the empty mask, -1 for anything that is
    // not a whole calendar date (a half-typed date included).
    int32_t StringToLong(const QString &sFecha, int16_t MinimoAño = 0) const;
    // The empty mask or a whole calendar date of year MinimoAño or later.
    bool EsFecha(const QString &Cadena, int16_t MinimoAño = 0) const;
    // yyyymmdd to date text; the empty mask for 0, negatives and non-dates.
    QString LongToString(int32_t lFecha) const;

    // A real day and month "dd/mm"; February allows 29 whatever the year.
    bool EsFechaMMDD(const QString &Cadena) const;
    // "dd/mm" to month * 100 + day (unchecked); 0 for the empty mask and for a
    // text whose parts are not both numbers.
    int32_t StringToLongMMDD(const QString &sFecha) const;
    QString FecVaciaMMDD() const;
    // month * 100 + day to "dd/mm"; the empty mask for 0 or a non-date.
    QString LongToStringMMDD(int32_t lFecha) const;

private:
    bool euskera() const;
};
