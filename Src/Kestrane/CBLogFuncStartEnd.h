#pragma once
// Writes "<name> : Start" when constructed and "<name> : End" (with "; returnValue = 0|1" once
// SetReturnValue was called) when its scope ends.
#include <string>

class CBLogFuncStartEnd
{
public:
    CBLogFuncStartEnd();
    explicit CBLogFuncStartEnd(const char* name);
    CBLogFuncStartEnd(const CBLogFuncStartEnd&) = delete;
    CBLogFuncStartEnd& operator=(const CBLogFuncStartEnd&) = delete;
    ~CBLogFuncStartEnd();

    void SetReturnValue(bool value);

private:
    void Initialize();
    void LogStartInvokeFunction() const;
    void LogEndInvokeFunction();

    std::string* m_name = nullptr;
    bool m_returnValueSet = false;
    bool m_returnValue = false;
};
