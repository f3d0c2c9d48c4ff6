/*
 * Reads, writes and calls members of QObjects by name at run time through Qt's meta-object system,
 * and turns each kind of failure into a raised rt error. A property name goes through property().
 * getProperty reads it, and the typed getters then pass the QVariant through converted.
 * setProperty checks that the property is writable before it writes. The call helpers use
 * QMetaObject::invokeMethod with a direct connection, so the member runs on the calling thread
 * before the helper returns. Every entry point checks for a null object first, through bound.
 */
#include "Binding.h"

#include "Error.h"

#include <QMetaObject>
#include <QMetaProperty>

namespace Utilities {

namespace {

template <class T>
T* bound(T* object)
{
    // A null object raises errObjectNotSet before any meta-object is touched.
    if (!object) rt::raise(rt::errObjectNotSet);
    return object;
}

[[noreturn]] void raiseNoSuchMember(const QObject* object, const char* name)
{
    // The message names both the object's class and the member, so the caller can see which lookup
    // failed.
    rt::raise(errNoSuchMember, QString(),
              QStringLiteral("Object doesn't support this property or method (%1.%2)")
                  .arg(QLatin1String(object->metaObject()->className()), QLatin1String(name)));
}

QMetaProperty property(const QObject* object, const char* name)
{
    const QMetaObject* meta = bound(object)->metaObject();
    const int index = meta->indexOfProperty(name);
    // indexOfProperty also searches base classes; it returns -1 only when no class in the chain
    // declares the name.
    if (index < 0) raiseNoSuchMember(object, name);
    return meta->property(index);
}

template <class T>
T converted(const QVariant& value)
{
    // A value with no conversion path to T raises a type mismatch rather than yielding T's
    // default.
    if (!value.canConvert<T>()) rt::raise(rt::errTypeMismatch);
    return value.value<T>();
}

QVariant getProperty(const QObject* object, const char* name) { return property(object, name).read(object); }

} // namespace

void setProperty(QObject* object, const char* name, const QVariant& value)
{
    const QMetaProperty p = property(object, name);
    // A read-only property raises an invalid call; a write that the property rejects raises a type
    // mismatch.
    if (!p.isWritable()) rt::raise(rt::errInvalidCall);
    if (!p.write(object, value)) rt::raise(rt::errTypeMismatch);
}

bool getBool(const QObject* object, const char* name) { return converted<bool>(getProperty(object, name)); }
int32_t getInt(const QObject* object, const char* name) { return converted<int32_t>(getProperty(object, name)); }
double getDouble(const QObject* object, const char* name) { return converted<double>(getProperty(object, name)); }
QString getString(const QObject* object, const char* name) { return converted<QString>(getProperty(object, name)); }

QString callString(QObject* object, const char* member, int argument)
{
    QString result;
    // invokeMethod returns false when no member matches the name together with this return type
    // and argument type; that case is reported as 438.
    if (!QMetaObject::invokeMethod(bound(object), member, Qt::DirectConnection,
                                   Q_RETURN_ARG(QString, result), Q_ARG(int, argument)))
        raiseNoSuchMember(object, member);
    return result;
}

double callDouble(QObject* object, const char* member, const QString& text)
{
    double result = 0;
    if (!QMetaObject::invokeMethod(bound(object), member, Qt::DirectConnection,
                                   Q_RETURN_ARG(double, result), Q_ARG(QString, text)))
        raiseNoSuchMember(object, member);
    return result;
}

QObject* callObject(QObject* object, const char* member, int argument)
{
    QObject* result = nullptr;
    if (!QMetaObject::invokeMethod(bound(object), member, Qt::DirectConnection,
                                   Q_RETURN_ARG(QObject*, result), Q_ARG(int, argument)))
        raiseNoSuchMember(object, member);
    return result;
}

bool isCommandButton(const QObject* object)
{
    // Walks from the object's own class up through each base class, so a subclass of either button
    // class also counts.
    for (const QMetaObject* meta = bound(object)->metaObject(); meta; meta = meta->superClass()) {
        // section(-1) keeps only the text after the last "::", so "forms::SSCommand" becomes
        // "SSCommand".
        const QString name = QString::fromLatin1(meta->className()).section(QStringLiteral("::"), -1);
        if (name == QLatin1String("SSCommand") || name == QLatin1String("CommandButton")) return true;
    }
    return false;
}

} // namespace Utilities
