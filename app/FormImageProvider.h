#pragma once

#include <QPointer>
#include <QQuickImageProvider>

namespace lumiko {

class TForm1;

// Serves pictures the window draws at run time (the lettered signpost) to the layout.
class FormImageProvider final : public QQuickImageProvider {
public:
    explicit FormImageProvider(TForm1 *form);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QPointer<TForm1> m_form;
};

} // namespace lumiko
