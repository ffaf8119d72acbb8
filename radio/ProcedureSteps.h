#pragma once

#include "radio/RadioProcedure.h"

#include <QString>
#include <functional>

namespace rq {

class ConfigDocument;
class LinkSession;

// The progress bar as the procedures count it.
class ProcedureProgress {
public:
    explicit ProcedureProgress(std::function<void(int)> report) : m_report(std::move(report)) {}
    void step() { set(m_value + 1); }
    void complete() { set(RadioProcedure::kProgressMaximum); }
    void set(int value) {
        m_value = value;
        if (m_report)
            m_report(value);
    }
    int value() const { return m_value; }

private:
    std::function<void(int)> m_report;
    int m_value = 0;
};

// The blocks of a read or a write in their order, run after the handshake succeeded; each
// stops at the first failure that ends it. `channelsRead` runs once the channel loop is over.
void runReadSteps(LinkSession& link, ConfigDocument& doc, ProcedureProgress& progress,
                  const std::function<void()>& channelsRead);
void runWriteSteps(LinkSession& link, const ConfigDocument& doc, ProcedureProgress& progress,
                   const QString& firstBandChannel);

} // namespace rq
