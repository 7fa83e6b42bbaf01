package com.orvane.tavimo.engineInterfaces;

public final class CrashReportingPluginEngineInterface {
    private CrashReportingPluginEngineInterface() {}

    public static void log(String tag, String message) {
        Recorder.add("log " + tag + " / " + message);
    }

    public static void logException(String title, String message, String stack) {
        Recorder.add("logException [" + title + "] [" + message + "] [" + stack + "]");
    }

    public static void setUserId(String id) {
        Recorder.add("setUserId " + id);
    }

    public static void setString(String key, String value) {
        Recorder.add("setString " + key + " / " + value);
    }
}
