#include "tracer/cut_off.h"

#include "link/wire/watchdog.h"

namespace tracova {
namespace {

struct CutOff {
    Msg off_line;
    Msg trace_gone;
};

constexpr CutOff cut_off_of(TracerWork work)
{
    switch (work) {
    case TracerWork::Search: return {Msg::SearchCutOffLine, Msg::SearchTraceGone};
    case TracerWork::Extract: return {Msg::ExtractCutOffLine, Msg::ExtractTraceGone};
    case TracerWork::Save: return {Msg::SaveCutOffLine, Msg::SaveTraceGone};
    case TracerWork::Load: return {Msg::LoadCutOffLine, Msg::LoadTraceGone};
    case TracerWork::Count: return {Msg::CountCutOffLine, Msg::CountTraceGone};
    case TracerWork::SelfTest: break;
    }
    return {Msg::SelfTestCutOffLine, Msg::SelfTestTracerReset};
}

} // namespace

Msg cut_off_message(TracerWork work, Msg result, bool shown_on_tracer)
{
    // A restart that ended the connection took the trace with it, which says more than the outage.
    if (result == Msg::TracerOffLine && !restart_untold())
        return cut_off_of(work).off_line;
    if (result == Msg::TracerOffLine)
        return cut_off_of(work).trace_gone;
    // A window on the tracer opens only on samples, and a new run closes it.
    if (result == Msg::TraceLost || (result == Msg::NothingToLoad && shown_on_tracer))
        return cut_off_of(work).trace_gone;
    return result;
}

} // namespace tracova
