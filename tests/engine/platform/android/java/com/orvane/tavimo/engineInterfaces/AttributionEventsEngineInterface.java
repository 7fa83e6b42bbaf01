package com.orvane.tavimo.engineInterfaces;

public final class AttributionEventsEngineInterface {
    private AttributionEventsEngineInterface() {}

    public static void LogAdClickEvent(String adType) {
        Recorder.add("click " + adType);
    }

    public static void LogAdViewEvent(String adType) {
        Recorder.add("view " + adType);
    }
}
