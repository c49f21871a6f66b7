/*
 * Installs Qt's Spanish translation once per run and keeps the installed translator in a static.
 */
#include "TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool CargarTraduccionesQt()
{
    static QTranslator *traductor = nullptr;
    if (traductor != nullptr)
        return true;
    auto *nuevo = new QTranslator(QCoreApplication::instance());
    if (!nuevo->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(nuevo)) {
        // Nothing stays installed, so a later call tries again.
        delete nuevo;
        return false;
    }
    traductor = nuevo;
    return true;
}
